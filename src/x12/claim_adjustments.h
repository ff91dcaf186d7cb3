// The CAS segments of prior payers' adjustments: claim level (gathered from every line of the
// claim for one other insurance) and line level (one line's adjustment-code text).
#pragma once

#include <cstdint>
#include <string>

#include "slv837i/currency.h"
#include "state/run_state.h"

namespace slv837i {

// Claim-level CAS of other insurance i (1 to 4): the lines' adjustments summed by group and
// reason, in order of first appearance, one CAS per run of equal groups. 0, or 3 when a write
// failed.
int16_t DumpClaimLevelAdjReasonCodes(RunState& run, int16_t i);

// Line-level CAS of an adjustment-code text (never empty), one CAS per run of equal groups;
// adjustmentTotal becomes the sum of the amounts written. 0, or 3 when a write failed.
int16_t DumpThePaymentAdjCodes(RunState& run, const std::string& sCodes, Currency& adjustmentTotal);

}  // namespace slv837i
