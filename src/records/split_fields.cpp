// Field splitting with the per-field clean-up.
#include "records/split_fields.h"

#include <cstring>

namespace slv837i {

namespace {

// Trailing blanks go; "." and any text that starts and ends with "." mean an empty field.
void CleanField(std::string_view& field) {
  size_t end = field.size();
  while (end > 0 && field[end - 1] == ' ') --end;
  field = field.substr(0, end);
  if (!field.empty() && field.front() == '.' && field.back() == '.') field = {};
}

// The next separator at or after position: its first character is looked for with memchr, which
// is much faster than a search for the whole separator.
size_t FindSeparator(std::string_view text, std::string_view separator, size_t position) {
  const char first = separator.front();
  if (separator.size() == 2) {
    // Fields are short: a plain scan for the pair beats calling memchr for every field.
    const char second = separator[1];
    for (size_t last = text.size() - 1; position < last; ++position)
      if (text[position] == first && text[position + 1] == second) return position;
    return std::string_view::npos;
  }
  while (position < text.size()) {
    const void* hit = std::memchr(text.data() + position, first, text.size() - position);
    if (hit == nullptr) return std::string_view::npos;
    position = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    if (text.compare(position, separator.size(), separator) == 0) return position;
    ++position;
  }
  return std::string_view::npos;
}

}  // namespace

void SplitFieldViews(std::string_view text, std::vector<std::string_view>& result, std::string_view separator) {
  if (separator.empty()) return;
  result.clear();
  if (text.empty()) {
    result.emplace_back();
    return;
  }
  size_t position = 0;
  while (position < text.size()) {
    size_t found = FindSeparator(text, separator, position);
    std::string_view field = found == std::string_view::npos ? text.substr(position)
                                                             : text.substr(position, found - position);
    CleanField(field);
    result.push_back(field);
    if (found == std::string_view::npos) break;
    position = found + separator.size();
  }
}

void SplitFields(std::string_view text, std::vector<std::string>& result, std::string_view separator) {
  if (separator.empty()) return;
  std::vector<std::string_view> views;
  SplitFieldViews(text, views, separator);
  result.assign(views.begin(), views.end());
}

}  // namespace slv837i
