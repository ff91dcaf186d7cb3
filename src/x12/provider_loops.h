// The claim-level provider loops of loop 2300: attending provider 2310A, operating physician
// 2310B, other operating physician 2310C and service facility 2310E.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

int16_t SetupAttendingPhysician(RunState& run);
int16_t SetupOtherPhysician(RunState& run);

// The four loops in their order: 2310A, 2310B, 2310C for Ohio Medicare, 2310E, then 2310C for New
// York Medicaid. 0, or 3 when a write failed.
int16_t WriteClaimProviderLoops(RunState& run);

}  // namespace slv837i
