// Looking up one element of the guide by where it sits.
#include "check/guide_lookup.h"

#include <cctype>

namespace slv837i::check {

namespace {

struct Place {
  std::string_view loop;
  std::string_view segment;
  int seq = 0;
  int component = 0;
};

int TwoDigits(std::string_view text) {
  if (text.size() != 2 || !std::isdigit(static_cast<unsigned char>(text[0])) ||
      !std::isdigit(static_cast<unsigned char>(text[1])))
    return 0;
  return (text[0] - '0') * 10 + (text[1] - '0');
}

// "2300 CLM05-1": the loop, then the segment identifier, two digits of position and an optional
// component after "-".
bool ReadPlace(std::string_view where, Place& place) {
  const size_t blank = where.find(' ');
  if (blank == std::string_view::npos) return false;
  place.loop = where.substr(0, blank);
  std::string_view element = where.substr(blank + 1);
  if (const size_t dash = element.find('-'); dash != std::string_view::npos) {
    const std::string_view component = element.substr(dash + 1);
    if (component.empty() || component.size() > 2) return false;
    for (char c : component)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    place.component = component.size() == 1 ? component[0] - '0' : TwoDigits(component);
    element = element.substr(0, dash);
  }
  if (element.size() < 4 || element.size() > 5) return false;
  place.segment = element.substr(0, element.size() - 2);
  place.seq = TwoDigits(element.substr(element.size() - 2));
  return place.seq > 0;
}

}  // namespace

const GuideElement* FindGuideElement(std::string_view where) {
  Place place;
  if (!ReadPlace(where, place)) return nullptr;
  int segmentIndex = 0;
  for (const GuideSegment& segment : GuideSegments()) {
    if (segment.loop == place.loop && segment.id == place.segment) {
      segmentIndex = segment.index;
      break;
    }
  }
  if (segmentIndex == 0) return nullptr;
  for (const GuideElement& element : GuideElements()) {
    if (element.loop == place.loop && element.segmentIndex == segmentIndex && element.seq == place.seq &&
        element.component == place.component)
      return &element;
  }
  return nullptr;
}

}  // namespace slv837i::check
