// The 837 Institutional implementation guide (005010X223A2) as data, one row per fact: where
// each loop sits, the segments of each loop in order, the elements and components of each
// segment, the relational conditions between a segment's elements, and the code lists internal to
// the guide. The checker reads only these tables; it never uses the formatter's own code tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace slv837i::check {

enum class Usage : char { kRequired = 'R', kSituational = 'S', kNotUsed = 'N' };

// X12 data element types: alphanumeric string, identifier, date, time, decimal number, and
// numbers with an implied decimal point (0 or 2 places).
enum class ElementType : char { kAN, kID, kDT, kTM, kR, kN0, kN2 };

// Where a loop sits. A loop that sits in several parents has a row for each (the claim loop 2300
// sits under the subscriber 2000B and under the patient 2000C); its segments are listed once.
// The envelope and the guide's wrappers are loops too: "ISA_LOOP", "GS_LOOP", "ST_LOOP",
// "HEADER" and "DETAIL".
struct GuideLoop {
  std::string_view id;
  std::string_view parent;  // "" for the interchange
  int16_t pos;              // the order of segments and loops inside the parent
  Usage usage;
  int32_t maxRepeat;        // 0: any number
  std::string_view name;
};

// A segment of a loop. A loop's first segment starts it. Several segments of a loop may share a
// pos (the REF segments of 2300 all sit at 1800) and then may come in any order among themselves;
// the index tells them apart.
struct GuideSegment {
  std::string_view loop;
  int16_t index;            // its place among the loop's segments, from 1, in pos order; unique in
                            // the loop, and names the segment in the other tables
  int16_t pos;              // the order inside the loop
  std::string_view id;      // "CLM"
  Usage usage;
  int32_t maxUse;           // 0: any number
  std::string_view name;
};

// An element of a segment, or one component of a composite element. A composite has a row of
// its own (component 0, type kAN, lengths 0) followed by a row for each component.
struct GuideElement {
  std::string_view loop;
  int16_t segmentIndex;     // GuideSegment::index of its segment in that loop
  uint8_t seq;              // element position, from 1
  uint8_t component;        // 0 for a simple element or the composite itself, else from 1
  bool composite;           // this row is the composite itself
  std::string_view dataElement;  // "1028"; "C023" for a composite
  Usage usage;
  ElementType type;
  uint16_t minLength;
  uint16_t maxLength;
  uint8_t maxRepeat;        // how often the element may repeat (1 unless the guide allows more)
  std::string_view codes;   // name of its list in the code table, an external set ("@states",
                            // "@country", "@currency", "@remark_code"), or "" for none
  std::string_view name;
};

// A relational condition between the elements of a segment, in X12 syntax notation: "P0809"
// (paired: all or none), "R0203" (at least one), "E0203" (not more than one), "C0304" (if the
// first then all the others), "L010203" (if the first then at least one of the others).
struct GuideCondition {
  std::string_view loop;
  int16_t segmentIndex;     // GuideSegment::index of its segment in that loop
  std::string_view rule;
};

// One code of a list internal to the guide.
struct GuideCode {
  std::string_view list;
  std::string_view code;
};

// One code of an external code set the guide names (states and provinces, countries, currencies).
struct ExternalCode {
  std::string_view set;     // "@states", "@country", "@currency"
  std::string_view code;
};

std::span<const GuideLoop> GuideLoops();
std::span<const GuideSegment> GuideSegments();
std::span<const GuideElement> GuideElements();
std::span<const GuideCondition> GuideConditions();
std::span<const GuideCode> GuideCodes();
std::span<const ExternalCode> ExternalCodes();

}  // namespace slv837i::check
