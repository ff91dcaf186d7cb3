// Looking up one element of the guide by where it sits: the loop, the segment, the element's
// position and component. Other layers use it to learn what an element may hold (its maximum
// length) without building the checker's index.
#pragma once

#include <string_view>

#include "check/guide_tables.h"

namespace slv837i::check {

// The element at "LOOP SEGnn" or "LOOP SEGnn-c" ("2010BA NM109", "2300 CLM05-1"), taken from the
// loop's first segment of that identifier; nullptr when the guide has no such element or the
// text is not in that form.
const GuideElement* FindGuideElement(std::string_view where);

}  // namespace slv837i::check
