// Loop 2300 of a claim: CLM, the claim dates, CL1, PWK, the claim references, the
// present-on-admission K3, then the code lists and the claim-level provider loops.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

// Fills the claim-header values of mClaim and writes loop 2300. 0, or 3 when a write failed.
int16_t WriteClaimHeader(RunState& run);

}  // namespace slv837i
