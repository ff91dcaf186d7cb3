// Copying a text into a string it does not lie in.
#pragma once

#include <string>
#include <string_view>

namespace slv837i {

// Makes text a copy of value, which must not point into text itself (a field of a record into its
// slot, a line of a file into a reused string). Clearing and appending copies without the overlap
// checks of an assignment, which matter in the hottest copies of a run.
inline void AssignDistinct(std::string& text, std::string_view value) {
  text.clear();
  if (!value.empty()) text.append(value.data(), value.size());
}

}  // namespace slv837i
