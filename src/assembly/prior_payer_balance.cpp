// Whether the open claim balances for each prior payer it names: what the payer paid and what it
// adjusted, over the claim's lines, must come to the claim's charge, or a payer rejects the claim.
#include "assembly/claim_assembler.h"
#include "records/text_helpers.h"
#include "x12/claim_adjustments.h"

namespace slv837i {

namespace {

// The adjustment amounts of "group|reason|amount|units|..." added up.
Currency AdjustmentTotal(const std::string& codes) {
  Currency total;
  const std::vector<std::string_view> items = SplitTextViews(codes, "|");
  for (size_t k = 2; k < items.size(); k += 4) total += Currency::FromText(items[k]);
  return total;
}

}  // namespace

std::string ClaimAssembler::PriorPayerImbalance() const {
  const InsuranceRec& billing = run_.LastTop.insurance;
  const ChargeRec& charge = run_.g_LastGroup->charge;
  const double billedSequence = Val(charge.sBilledInsSeq());
  const Currency claimCharge = run_.mClaim.curTotalCharge;
  for (int16_t i = 1; i <= 4 && i < billedSequence; ++i) {
    const OInsuranceRec& other = run_.g_LastGroup->oInsurance[i - 1];
    if (!other.Received() || !run_.mClaim.insurances.GetInsInfo(i)->bUsed) continue;
    // A Medicaid payment in place of the adjudication writes none.
    if (McdpReplacesAdjudication(billing, other, charge.sBillInstructions())) continue;
    Currency paid, adjusted;
    for (int line = 0; line < run_.giDetailSize && run_.DETAILArray[line].sInUse == "Y"; ++line) {
      const DetailLine& detail = run_.DETAILArray[line];
      // The payer a line names in this place must be the claim's: its payments are the claim's.
      const OInsuranceRec& lineOther = detail.oInsurance(i - 1);
      if (lineOther.Received() && lineOther.sPayerId() != other.sPayerId())
        return "prior payer " + std::to_string(i) + " is " + other.sPayerId() + " on the claim but " +
               lineOther.sPayerId() + " on line " + std::to_string(line + 1);
      const InsInfo& member = *detail.insurances.GetInsInfo(i);
      paid += member.curAmtPayerPaid;
      adjusted += AdjustmentTotal(member.sPaymentAdjCodes);
    }
    if (paid + adjusted == claimCharge) continue;
    return "prior payer " + std::to_string(i) + " (" + other.sPayerId() + ") paid " + paid.ToText() +
           " and adjusted " + adjusted.ToText() + " on the claim's lines, which come to " + (paid + adjusted).ToText() +
           ", not the claim's charge " + claimCharge.ToText();
  }
  return "";
}

}  // namespace slv837i
