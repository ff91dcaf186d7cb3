// The character filter and its application to a record's listed slots.
#include "records/punctuation.h"

#include <array>

namespace slv837i {

namespace {

constexpr std::string_view kStandardKeepSet = " .,-_()/\\'&";

// ASCII lower-case letters are kept as capitals: an identifier or a name keeps its letters.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string SquashAllPunctuation(std::string_view text, bool standardSet, std::string_view keepAlso,
                                 std::string_view drop) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    c = AsciiUpper(c);
    if (drop.find(c) != std::string_view::npos) continue;
    bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                (standardSet && kStandardKeepSet.find(c) != std::string_view::npos) ||
                keepAlso.find(c) != std::string_view::npos;
    if (keep) kept += c;
  }
  return kept;
}

namespace {

// The characters the standard filter keeps, as a table over all byte values.
constexpr auto kStandardKeep = [] {
  std::array<bool, 256> table{};
  for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = true;
  for (char c = 'A'; c <= 'Z'; ++c) table[static_cast<unsigned char>(c)] = true;
  for (char c : kStandardKeepSet) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// SquashAllPunctuation with the standard set and nothing else, done in place.
void SquashInPlace(std::string& text) {
  size_t kept = 0;
  for (char c : text) {
    c = AsciiUpper(c);
    if (kStandardKeep[static_cast<unsigned char>(c)]) text[kept++] = c;
  }
  text.resize(kept);
}

}  // namespace

void DealWithPunctuation(std::span<std::string> slots, std::span<const SlotRange> fields) {
  for (const SlotRange& range : fields)
    for (int slot = range.first; slot <= range.last && slot < static_cast<int>(slots.size()); ++slot)
      SquashInPlace(slots[slot]);
}

}  // namespace slv837i
