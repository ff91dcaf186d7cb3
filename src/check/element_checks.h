// The elements of a segment against the guide: usage (required, not used), repetitions and
// components, the data type's form (AN, ID, DT, TM, R, N0, N2), minimum and maximum length, code
// lists internal to the guide and the external sets it names, and the segment's relational
// conditions (paired, required, exclusive, conditional, list conditional).
#pragma once

#include <string>
#include <string_view>

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

// The name of an element or component as findings write it: "NM102", "CLM05-3".
std::string ElementName(std::string_view segmentId, int seq, int component = 0);

// Whether a text is a valid calendar date CCYYMMDD.
bool IsCalendarDate(std::string_view text);

class ElementChecks {
 public:
  ElementChecks(const Delimiters& delimiters, Reporter& reporter);

  void Check(const SegmentRule& rule, const FileSegment& segment);

 private:
  void CheckElement(const SegmentRule& rule, const FileSegment& segment, const ElementRule& element, int seq,
                    std::string_view value);
  void CheckValue(const SegmentRule& rule, const FileSegment& segment, const ElementRule& element, int seq,
                  int component, std::string_view value);
  void CheckConditions(const SegmentRule& rule, const FileSegment& segment);
  void Report(const FindingKind& kind, const SegmentRule& rule, const FileSegment& segment, std::string element,
              std::string_view value, std::string message);

  Delimiters delimiters_;
  Reporter& reporter_;
  std::vector<std::string_view> repetitions_;
  std::vector<std::string_view> components_;
  bool inIsa_ = false;  // the segment checked is the ISA
};

}  // namespace slv837i::check
