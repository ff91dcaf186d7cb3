// The claim check: an 837 Institutional 5010 claim file read against the implementation guide
// (005010X223A2) and the rules a payer applies beyond it, its findings grouped by claim. It reads
// the file once, holds one claim at a time, and hands each group of findings on as soon as the
// group is complete.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

// The families of rules a check applies.
enum Rules : unsigned {
  kEnvelopeRules = 1u << 0,    // envelope nesting, control numbers, counts, the HL tree
  kLoopRules = 1u << 1,        // segments and loops where the guide has them
  kElementRules = 1u << 2,     // usage, type, length, codes and conditions of elements
  kCodeFormRules = 1u << 3,    // external code sets, for their form
  kIdentifierRules = 1u << 4,  // NPIs, taxonomies, ZIP codes, tax identifiers
  kClaimRules = 1u << 5,       // balancing and dates
  kAllRules = (1u << 6) - 1,
};

struct CheckTotals {
  int64_t claims = 0;            // CLM segments
  int64_t claimsWithErrors = 0;  // errors in their own loops, or their billing provider's or envelope's
  int64_t errors = 0;
  int64_t warnings = 0;
  int64_t formatterErrors = 0;   // errors that the formatter's own rules give (each explained)

  CheckTotals& operator+=(const CheckTotals& other);
};

using GroupSink = std::function<void(const FindingGroup&)>;

class ClaimChecker {
 public:
  explicit ClaimChecker(unsigned rules = kAllRules);

  // Checks the interchange the source holds; each group of findings goes to sink once complete
  // (a claim's at its end, a transaction set's at its SE, the interchange's at the end of the
  // file). Throws UnreadableInterchange when the source cannot be read as an interchange.
  CheckTotals Check(std::unique_ptr<ByteSource> source, const GroupSink& sink) const;

  const Guide& guide() const { return guide_; }

 private:
  Guide guide_;
  unsigned rules_;
};

}  // namespace slv837i::check
