// The other subscribers of a claim: one loop 2320 (other subscriber information, with the prior
// payer's claim-level adjustments and amounts) with its 2330A (other subscriber name) and 2330B
// (other payer name) for every other insurance of the claim.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

// 0, or 3 when a write failed.
int16_t WriteOtherInsurances(RunState& run);

}  // namespace slv837i
