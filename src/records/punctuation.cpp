// The character filter and its application to a record's listed slots.
#include "records/punctuation.h"

namespace slv837i {

namespace {
constexpr std::string_view kStandardKeepSet = " .,-_()/\\'&";
}

std::string SquashAllPunctuation(std::string_view text, bool standardSet, std::string_view keepAlso,
                                 std::string_view drop) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    if (drop.find(c) != std::string_view::npos) continue;
    bool keep = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
                (standardSet && kStandardKeepSet.find(c) != std::string_view::npos) ||
                keepAlso.find(c) != std::string_view::npos;
    if (keep) kept += c;
  }
  return kept;
}

void DealWithPunctuation(std::span<std::string> slots, std::span<const SlotRange> fields) {
  for (const SlotRange& range : fields)
    for (int slot = range.first; slot <= range.last && slot < static_cast<int>(slots.size()); ++slot)
      slots[slot] = SquashAllPunctuation(slots[slot], true, "", "");
}

}  // namespace slv837i
