// The billing provider's name loop 2010AA and the pay-to loop 2010AB, written at the start of
// every transaction set after the billing-provider level.
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

// Chooses the billing entity (the practice for an even billing level, the billing provider for an
// odd one), applies the NPI suppressions, writes 2010AA and, when the entity has a pay-to
// address, 2010AB, and keeps the entity's values in run.billingEntity. 0, or 3 when a write
// failed.
int16_t WriteBillingProviderLoops(RunState& run);

}  // namespace slv837i
