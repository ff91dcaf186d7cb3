// The taxonomy (provider specialty) code of a provider level of the open claim.
#pragma once

#include <string>
#include <string_view>

#include "state/run_state.h"

namespace slv837i {

// Level "1" servicing provider, "2" billing provider, "3" referral, "4" other provider, "5" other
// referral. Levels 1 and 2 fall back to the practice's taxonomy; 3 to 5 to "207Q00000X"; a result
// still empty is "XXXXXXXXXX".
std::string PickTaxonomy(const RunState& run, std::string_view level);

}  // namespace slv837i
