// One service line of a claim: loop 2400 (LX, SV2, DTP, REF, LIN, CTP) and, for the payers that
// adjudicate lines, the 2430 loops of the payers before the billed one, then the line's
// custom-form segments.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

// Writes line iIndex of DETAILArray when it is in use; counts it in miLinesWritten. 0, or 3 when a
// write failed.
int16_t Write_Detail_Records(RunState& run, int16_t iIndex);

}  // namespace slv837i
