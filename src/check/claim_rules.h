// The rules of a claim that need more than one segment, which the open validators lack:
// balancing (the lines add up to the claim's charge; a prior payer's payment and adjustments add
// up to it too, claim level and line level together; each adjudicated line to its charge; the
// lines' payments to the payer's payment) and dates (real dates, ranges in order, service dates
// inside the statement period, no date after the interchange's where a date cannot lie ahead).
// Memory holds one claim.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

// An amount in ten-thousandths, or nothing when the text is no decimal number.
std::optional<int64_t> ParseAmount(std::string_view text);
// An amount as plain decimal text ("12.5").
std::string AmountText(int64_t amount);

class ClaimRules {
 public:
  explicit ClaimRules(Reporter& reporter) : reporter_(reporter) {}

  // The date of the interchange (CCYYMMDD): no service, birth or adjudication date lies after it.
  void SetInterchangeDate(const std::string& date) { interchangeDate_ = date; }

  // A segment placed in its loop.
  void OnSegment(const SegmentRule& rule, const FileSegment& segment, const Delimiters& delimiters);
  // The open claim ends (another claim, an HL, the SE): its balancing is checked.
  void EndClaim();

 private:
  struct Reference {
    int64_t number = 0;
    std::string text;
  };
  struct Line {
    std::optional<int64_t> charge;
    Reference sv2;
  };
  struct Payer {  // a 2320 loop
    std::string id;
    std::optional<int64_t> paid;  // AMT D
    int64_t claimAdjustments = 0;
    Reference sbr, amt;
  };
  struct Adjudication {  // a 2430 loop
    std::string payer;
    std::optional<int64_t> paid;
    int64_t adjustments = 0;
    size_t line;
    Reference svd;
  };

  void CheckDates(const SegmentRule& rule, const FileSegment& segment);
  // The date's findings; false when the text is no date of the qualifier's form.
  bool CheckDate(const SegmentRule& rule, const FileSegment& segment, const std::string& element,
                 std::string_view date, bool mayNotLieAhead);
  void Report(const FindingKind& kind, std::string_view loop, const Reference& at, std::string element,
              std::string value, std::string message);
  static Reference Ref(const FileSegment& segment);

  Reporter& reporter_;
  std::string interchangeDate_;
  bool open_ = false;
  std::optional<int64_t> charge_;  // CLM02
  Reference clm_;
  std::string periodFrom_, periodTo_;  // DTP 434
  std::vector<Line> lines_;
  std::vector<Payer> payers_;
  std::vector<Adjudication> adjudications_;
};

}  // namespace slv837i::check
