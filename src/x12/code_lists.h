// The health-care code lists of loop 2300: HI segments for the diagnoses, external causes,
// condition, occurrence and value codes and the principal procedure.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

// Writes the HI segments of the open claim in their order. 0, or 3 when a write failed.
int16_t WriteCodeLists(RunState& run);

// The Medicare-secondary type code of a claim billed to Medicare ("MCR") after another payer:
// the first Medicare-secondary token of the claim's bill instructions, else "47"; "" for any other
// claim.
std::string MedicareSecondaryTypeCode(const RunState& run);

}  // namespace slv837i
