// Field splitting with the per-field clean-up.
#include "records/split_fields.h"

namespace slv837i {

namespace {

// Trailing blanks go; "." and any text that starts and ends with "." mean an empty field.
void CleanField(std::string_view& field) {
  size_t end = field.size();
  while (end > 0 && field[end - 1] == ' ') --end;
  field = field.substr(0, end);
  if (!field.empty() && field.front() == '.' && field.back() == '.') field = {};
}

}  // namespace

void SplitFields(std::string_view text, std::vector<std::string>& result, std::string_view separator) {
  if (separator.empty()) return;
  result.clear();
  if (text.empty()) {
    result.emplace_back();
    return;
  }
  size_t position = 0;
  while (position < text.size()) {
    size_t found = text.find(separator, position);
    std::string_view field = found == std::string_view::npos ? text.substr(position)
                                                             : text.substr(position, found - position);
    CleanField(field);
    result.emplace_back(field);
    if (found == std::string_view::npos) break;
    position = found + separator.size();
  }
}

}  // namespace slv837i
