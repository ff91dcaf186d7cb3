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

// Calls take(at) for every separator of text, a two-character separator, in one pass. Sixteen
// positions are tested at a time where the processor allows it: a position holds a separator when
// its character is the separator's first and the next one its second. A hit inside the separator
// just taken ("///") is not a separator, as in a search that resumes after each one.
template <typename Take>
void FindPairs(std::string_view text, char first, char second, Take take) {
  const char* data = text.data();
  const size_t size = text.size();
  size_t next = 0;  // where the next separator may start
  auto hit = [&](size_t at) {
    if (at < next) return;
    take(at);
    next = at + 2;
  };
  size_t position = 0;
#if defined(__SSE2__)
  const __m128i wantFirst = _mm_set1_epi8(first);
  const __m128i wantSecond = _mm_set1_epi8(second);
  for (; position + 17 <= size; position += 16) {
    const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position));
    const __m128i following = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + position + 1));
    unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(here, wantFirst), _mm_cmpeq_epi8(following, wantSecond))));
    for (; hits != 0; hits &= hits - 1) hit(position + static_cast<size_t>(__builtin_ctz(hits)));
  }
#endif
  for (; position + 1 < size; ++position)
    if (data[position] == first && data[position + 1] == second) hit(position);
}

// Every field of text for a two-character separator, in one pass.
void SplitAtPairs(std::string_view text, std::vector<std::string_view>& result, char first, char second) {
  const char* data = text.data();
  size_t fieldStart = 0;
  FindPairs(text, first, second, [&](size_t at) {
    result.emplace_back(data + fieldStart, CleanedEnd(data, fieldStart, at) - fieldStart);
    fieldStart = at + 2;
  });
  if (fieldStart < text.size()) result.emplace_back(data + fieldStart, CleanedEnd(data, fieldStart, text.size()) - fieldStart);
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

void FieldPositions::Find(std::string_view text) {
  text_ = text;
  separators_.clear();
  FindPairs(text, '/', '/', [this](size_t at) { separators_.push_back(static_cast<uint32_t>(at)); });
  const size_t lastStart = separators_.empty() ? 0 : separators_.back() + 2;
  count_ = separators_.size() + (lastStart < text.size() || text.empty() ? 1 : 0);
}

std::string_view FieldPositions::operator[](size_t n) const {
  if (n >= count_) return {};
  const size_t start = n == 0 ? 0 : separators_[n - 1] + 2;
  const size_t end = n < separators_.size() ? separators_[n] : text_.size();
  return std::string_view(text_.data() + start, CleanedEnd(text_.data(), start, end) - start);
}

}  // namespace slv837i
