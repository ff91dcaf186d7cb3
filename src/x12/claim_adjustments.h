// The CAS segments of prior payers' adjustments: claim level (gathered from every line of the
// claim for one other insurance) and line level (one line's adjustment-code text).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "slv837i/currency.h"
#include "state/run_state.h"

namespace slv837i {

// The payers whose claims carry each line's adjudication by the payers before them (loop 2430):
// the payer identifiers that begin with 87726, 25175 or 12B35. Their claims leave the claim-level
// adjustments out, so that each adjustment is reported once.
bool LinesCarryAdjudication(std::string_view payerId);

// New York Medicaid's MCDP bill instructions replace a prior payer's adjudication with the
// claim's total: a Medicare payer's under "MCDP1" or "MCDP3", any other payer's under "MCDP2" or
// "MCDP3". False for every other billed payer.
bool McdpReplacesAdjudication(const InsuranceRec& billing, const OInsuranceRec& other, std::string_view instructions);

// Claim-level CAS of other insurance i (1 to 4): the lines' adjustments summed by group and
// reason, in order of first appearance, one CAS per run of equal groups. 0, or 3 when a write
// failed.
int16_t DumpClaimLevelAdjReasonCodes(RunState& run, int16_t i);

// Line-level CAS of an adjustment-code text (never empty), one CAS per run of equal groups;
// adjustmentTotal becomes the sum of the amounts written. 0, or 3 when a write failed.
int16_t DumpThePaymentAdjCodes(RunState& run, const std::string& sCodes, Currency& adjustmentTotal);

}  // namespace slv837i
