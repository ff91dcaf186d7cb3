// Places each segment of an interchange in the guide's loop tree, as a validator following the
// guide does: a segment is looked for in the open loop from the point reached onward (segments of
// one position in any order), then in the loops around it; a segment that starts a loop opens
// it, and the loops it leaves are closed. Reports segments that have no place, come out of order,
// repeat too often or are not used, and, as each loop closes, the segments and loops it lacks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

// A short text of a segment for a finding (the segment itself, cut when long).
std::string SegmentExcerpt(std::string_view text);

class LoopWalker {
 public:
  LoopWalker(const Guide& guide, const InterchangeReader& reader, Reporter& reporter);

  // Places the segment: its rule, or nullptr when it has no place here (reported; the position
  // stays where it was).
  const SegmentRule* Place(const FileSegment& segment);
  // Closes every open loop, at the end of the file.
  void Finish();

  // The innermost open loop ("" before the interchange).
  std::string_view CurrentLoop() const;
  // Whether a loop of this id is open.
  bool InLoop(std::string_view id) const;

 private:
  struct OpenLoop {
    const LoopRule* rule;
    int pos;                  // the position reached in the loop
    std::vector<int> counts;  // how often each child occurred
    int64_t openedAt;         // the segment that opened it
    std::string openingText;
  };
  struct Match {
    size_t depth;
    size_t child;
  };

  // Whether the child starts with the segment, given that it starts with a segment of its
  // identifier: its qualifier, if it has one, accepts the segment's.
  bool Starts(const LoopChild& child, const FileSegment& segment) const;
  bool Matches(const SegmentRule& rule, const FileSegment& segment) const;
  bool Find(const FileSegment& segment, bool forward, Match& match) const;
  void Close(const OpenLoop& loop);
  void Push(const LoopRule& rule, const FileSegment& segment);
  void ReportAt(const FindingKind& kind, std::string_view loop, const FileSegment& segment, std::string message);

  const Guide& guide_;
  const InterchangeReader& reader_;
  Reporter& reporter_;
  std::vector<OpenLoop> stack_;
  size_t depth_ = 0;  // open loops in stack_ (its entries past depth_ are kept for their memory)
};

}  // namespace slv837i::check
