// The envelope of an interchange and the HL tree of each transaction set: ISA/IEA, GS/GE and
// ST/SE must nest (an interchange that does not cannot be read, and the check stops with the
// reason); trailers carry their headers' control numbers and the counts of what they close; a
// group uses an ST control number once; HL levels are numbered from 1, name an open parent of the
// right level, and say truly whether child levels follow.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "check/findings.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

class EnvelopeRules {
 public:
  explicit EnvelopeRules(Reporter& reporter) : reporter_(reporter) {}

  // Follows the envelope before the segment is placed in the loops: throws UnreadableInterchange
  // for an envelope that does not nest. An HL closes here the levels that are not its ancestors.
  void Before(const FileSegment& segment);
  // After the segment has been placed: an HL opens its level here (its own findings then belong
  // to the claim it starts).
  void After(const FileSegment& segment);
  // At the end of the file: throws when an envelope is still open.
  void Finish();

  bool InTransactionSet() const { return stOpen_; }
  const std::string& TransactionSetId() const { return st02_; }
  const std::string& InterchangeId() const { return isa13_; }
  // The interchange's date, CCYYMMDD (from GS04, else ISA09); "" before one is known.
  const std::string& InterchangeDate() const { return date_; }

 private:
  struct Level {
    int64_t number;
    std::string level;  // HL03
    bool announcesChildren;
    bool hasChildren = false;
    int64_t segment;
    std::string text;
  };
  void CloseLevel(const Level& level);
  void Report(const FindingKind& kind, const FileSegment& segment, std::string element, std::string value,
              std::string message);

  Reporter& reporter_;
  bool isaOpen_ = false, gsOpen_ = false, stOpen_ = false;
  std::string isa13_, gs06_, st02_, date_;
  int64_t isaAt_ = 0, gsAt_ = 0, stAt_ = 0;
  int64_t groups_ = 0, sets_ = 0, segments_ = 0;
  std::unordered_set<std::string> setIds_;
  std::vector<Level> levels_;  // the open HL levels, outermost first
  int64_t nextHl_ = 1;
};

}  // namespace slv837i::check
