// Splitting a record or key into its "//"-separated fields, numbered from 0, each cleaned of
// trailing blanks and of the placeholder dots that stand for an empty field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i {

inline constexpr std::string_view kFieldSeparator = "//";

// Fills result with the fields of text. An empty separator leaves result untouched; an empty
// text gives one empty field; a separator at the very end adds no empty last field.
void SplitFields(std::string_view text, std::vector<std::string>& result,
                 std::string_view separator = kFieldSeparator);
// The same, the fields as views into text (which must outlive them); result's memory is reused.
void SplitFieldViews(std::string_view text, std::vector<std::string_view>& result,
                     std::string_view separator = kFieldSeparator);

// The fields of a "//"-separated text found by where they are, each cleaned only when it is read:
// cheaper than a split when a few fields of a long record are read. Reads the same fields as
// SplitFieldViews. The text must outlive the positions.
class FieldPositions {
 public:
  void Find(std::string_view text);
  size_t size() const { return count_; }
  std::string_view operator[](size_t n) const;  // "" beyond the last field

 private:
  std::string_view text_;
  std::vector<uint32_t> separators_;
  size_t count_ = 0;
};

}  // namespace slv837i
