// What the claim check finds: each finding with a stable code, a severity, where it stands (loop,
// segment, element) and one plain sentence; findings grouped by the claim they belong to (or by
// the interchange or transaction set, for what belongs to no one claim).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i::check {

// Error: a front end following the guide rejects the claim. Warning: likely rejected, or
// suspicious.
enum class Severity { kError, kWarning };

// A kind of finding: its stable code and severity.
struct FindingKind {
  std::string_view code;
  Severity severity;
};

// Structure: segments and loops where the guide has them.
inline constexpr FindingKind kSegmentUnexpected{"SEG-UNEXPECTED", Severity::kError};
inline constexpr FindingKind kSegmentOrder{"SEG-ORDER", Severity::kError};
inline constexpr FindingKind kSegmentMissing{"SEG-MISSING", Severity::kError};
inline constexpr FindingKind kSegmentMaxUse{"SEG-MAX-USE", Severity::kError};
inline constexpr FindingKind kSegmentNotUsed{"SEG-NOT-USED", Severity::kError};
inline constexpr FindingKind kLoopMissing{"LOOP-MISSING", Severity::kError};
inline constexpr FindingKind kLoopRepeat{"LOOP-REPEAT", Severity::kError};
// Elements: usage, type, length, codes, relational conditions.
inline constexpr FindingKind kElementMissing{"ELE-MISSING", Severity::kError};
inline constexpr FindingKind kElementNotUsed{"ELE-NOT-USED", Severity::kError};
inline constexpr FindingKind kElementExtra{"ELE-EXTRA", Severity::kError};
inline constexpr FindingKind kElementTooShort{"ELE-TOO-SHORT", Severity::kError};
inline constexpr FindingKind kElementTooLong{"ELE-TOO-LONG", Severity::kError};
inline constexpr FindingKind kElementType{"ELE-TYPE", Severity::kError};
inline constexpr FindingKind kElementCharacters{"ELE-CHARACTERS", Severity::kError};
inline constexpr FindingKind kElementSpaces{"ELE-SPACES", Severity::kError};
inline constexpr FindingKind kElementCode{"ELE-CODE", Severity::kError};
inline constexpr FindingKind kElementRepeat{"ELE-REPEAT", Severity::kError};
inline constexpr FindingKind kCondition{"ELE-CONDITION", Severity::kError};
// External code sets, checked for their form.
inline constexpr FindingKind kCodeForm{"CODE-FORM", Severity::kError};
// Envelope: control numbers, counts, the HL tree.
inline constexpr FindingKind kControlNumber{"ENV-CONTROL-NUMBER", Severity::kError};
inline constexpr FindingKind kSegmentCount{"ENV-COUNT", Severity::kError};
inline constexpr FindingKind kDuplicateSet{"ENV-DUPLICATE-ST", Severity::kError};
inline constexpr FindingKind kHlNumber{"HL-NUMBER", Severity::kError};
inline constexpr FindingKind kHlParent{"HL-PARENT", Severity::kError};
inline constexpr FindingKind kHlChild{"HL-CHILD", Severity::kError};
inline constexpr FindingKind kLineNumber{"LX-NUMBER", Severity::kError};
// Balancing.
inline constexpr FindingKind kClaimBalance{"BAL-CLAIM", Severity::kError};
inline constexpr FindingKind kPayerBalance{"BAL-PAYER", Severity::kError};
inline constexpr FindingKind kLineBalance{"BAL-LINE", Severity::kError};
inline constexpr FindingKind kPaidBalance{"BAL-PAID", Severity::kError};
// Identifiers.
inline constexpr FindingKind kNpi{"ID-NPI", Severity::kError};
inline constexpr FindingKind kTaxonomy{"ID-TAXONOMY", Severity::kError};
inline constexpr FindingKind kZip{"ID-ZIP", Severity::kError};
inline constexpr FindingKind kTaxId{"ID-TAX-ID", Severity::kError};
inline constexpr FindingKind kState{"ID-STATE", Severity::kError};
// Dates.
inline constexpr FindingKind kDate{"DATE-INVALID", Severity::kError};
inline constexpr FindingKind kDateRange{"DATE-RANGE", Severity::kError};
inline constexpr FindingKind kDateOutsidePeriod{"DATE-OUTSIDE-PERIOD", Severity::kError};
inline constexpr FindingKind kDateFuture{"DATE-FUTURE", Severity::kError};

std::string_view SeverityText(Severity severity);

struct Finding {
  const FindingKind* kind = nullptr;
  std::string loop;          // "2300"; "" outside every loop
  int64_t segment = 0;       // its number in the file, from 1 (0: none)
  std::string segmentText;   // as the file holds it (long texts cut)
  std::string element;       // "CLM02", "HI01-2"; "" for the whole segment or loop
  std::string value;         // the value found, where one is at fault
  std::string message;       // one plain sentence
  // For a finding the formatter's own rules give: which host data leads to it and what to
  // change in the host's data to avoid it.
  std::string cause;
};

// The findings of one claim (or of the interchange or a transaction set, for findings that
// belong to no claim), in the order of the file.
struct FindingGroup {
  enum class Scope { kInterchange, kTransactionSet, kClaim };
  Scope scope = Scope::kInterchange;
  std::string id;       // ISA13, ST02 or CLM01
  std::string patient;  // a claim's patient: "LAST, FIRST"
  std::vector<Finding> findings;
  size_t leftOut = 0;   // findings past the limit of one group, counted only

  // A group keeps this many findings; more are counted (a broken claim repeats itself).
  static constexpr size_t kMostFindings = 200;
};

// Where the check's parts report their findings.
class Reporter {
 public:
  virtual ~Reporter() = default;
  virtual void Report(Finding finding) = 0;
};

}  // namespace slv837i::check
