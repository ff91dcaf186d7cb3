// Field splitting with the per-field clean-up.
#include "records/split_fields.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace slv837i {

namespace {

// Where the field data[start, end) ends once cleaned: trailing blanks go; "." and any text that
// starts and ends with "." mean an empty field.
inline size_t CleanedEnd(const char* data, size_t start, size_t end) {
  if (end == start) return end;
  // Without trailing blanks the last character settles it.
  if (const char last = data[end - 1]; last != ' ') return last == '.' && data[start] == '.' ? start : end;
  while (end > start && data[end - 1] == ' ') --end;
  if (end > start && data[start] == '.' && data[end - 1] == '.') end = start;
  return end;
}

void CleanField(std::string_view& field) { field = field.substr(0, CleanedEnd(field.data(), 0, field.size())); }

// The next separator at or after position: its first character is looked for with memchr, which
// is much faster than a search for the whole separator.
size_t FindSeparator(std::string_view text, std::string_view separator, size_t position) {
  const char first = separator.front();
  while (position < text.size()) {
    const void* hit = std::memchr(text.data() + position, first, text.size() - position);
    if (hit == nullptr) return std::string_view::npos;
    position = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    if (text.compare(position, separator.size(), separator) == 0) return position;
    ++position;
  }
  return std::string_view::npos;
}

// Every field of text for a two-character separator, in one pass. Sixteen positions are tested at
// a time where the processor allows it: a position holds a separator when its character is the
// separator's first and the next one its second. A hit inside the separator just taken ("///")
// is not a separator, as in a search that resumes after each one.
void SplitAtPairs(std::string_view text, std::vector<std::string_view>& result, char first, char second) {
  const char* data = text.data();
  const size_t size = text.size();
  size_t fieldStart = 0;
  auto take = [&result, data, &fieldStart](size_t at) {
    if (at < fieldStart) return;
    result.emplace_back(data + fieldStart, CleanedEnd(data, fieldStart, at) - fieldStart);
    fieldStart = at + 2;
  };
  size_t position = 0;
#if defined(__SSE2__)
  const __m128i wantFirst = _mm_set1_epi8(first);
  const __m128i wantSecond = _mm_set1_epi8(second);
  for (; position + 17 <= size; position += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position + 1));
    unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(here, wantFirst), _mm_cmpeq_epi8(next, wantSecond))));
    for (; hits != 0; hits &= hits - 1) take(position + static_cast<size_t>(__builtin_ctz(hits)));
  }
#endif
  for (; position + 1 < size; ++position)
    if (data[position] == first && data[position + 1] == second) take(position);
  if (fieldStart < size) result.emplace_back(data + fieldStart, CleanedEnd(data, fieldStart, size) - fieldStart);
}

}  // namespace

void SplitFieldViews(std::string_view text, std::vector<std::string_view>& result, std::string_view separator) {
  if (separator.empty()) return;
  result.clear();
  if (text.empty()) {
    result.emplace_back();
    return;
  }
  if (separator.size() == 2) {
    SplitAtPairs(text, result, separator[0], separator[1]);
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
