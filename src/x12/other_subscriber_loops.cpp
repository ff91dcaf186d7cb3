// Loops 2320, 2330A and 2330B.
#include "x12/other_subscriber_loops.h"

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "x12/claim_adjustments.h"
#include "x12/code_tables.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

// SBR09 of other insurance i, billed sequence s.
std::string FilingIndicator(const RunState& run, const OInsuranceRec& other, int16_t i, double s) {
  std::string code = ClaimFilingIndicator(other.sInsuranceType());
  if (code == "MB") code = "MA";
  const std::string_view payer = std::string_view(other.sPayerId()).substr(0, 5);
  if (i == 1 && (payer == "77072" || payer == "48055" || payer == "06108")) code = "16";
  if (run.LastTop.insurance.sInsuranceType() == "MCA" && i < s && other.sMedicareRiskFlag().starts_with("Y"))
    code = "16";
  if (other.sInsuranceType() == "NF") code = "AM";
  else if (other.sInsuranceType() == "CMP") code = "WC";
  return code;
}

void WriteOneInsurance(LoopWriter& loop, RunState& run, const OInsuranceRec& other, int16_t i) {
  run.WriteLog("@@ Writing Insurances LOOP 2320 ");
  run.WriteLog("We_Want_This_Insurance");
  const InsuranceRec& billing = run.LastTop.insurance;
  const ChargeRec& charge = run.g_LastGroup->charge;
  const double s = Val(charge.sBilledInsSeq());
  const bool mcdp = McdpReplacesAdjudication(billing, other, charge.sBillInstructions());
  const std::string_view billingPayer = std::string_view(billing.sPayerId()).substr(0, 5);
  const InsInfo& member = *run.mClaim.insurances.GetInsInfo(i);
  const bool priorPayer = s > i;

  loop.Write(Segment("SBR") << (i == 1 ? "P" : i == 2 ? "S" : "T") << OtherSubscriberRelationshipCode(other.sRelationship())
                            << other.sPolicyNumber() << "" << "" << "" << "" << "" << FilingIndicator(run, other, i, s));

  // Where the lines carry the prior payers' adjudication, the claim level repeats none of it.
  if (!LinesCarryAdjudication(billing.sPayerId()) && !billing.bPayer12B35 && !mcdp && priorPayer)
    loop.Take(DumpClaimLevelAdjReasonCodes(run, i));
  if (!mcdp && priorPayer)
    loop.Write(Segment("AMT") << "D" << (member.curAmtPayerPaid.IsZero() ? "0" : member.curAmtPayerPaid.ToText()));
  if (mcdp && priorPayer) loop.Write(Segment("AMT") << "A8" << run.mClaim.curTotalCharge.ToText());
  if (s != 1 && i == 1) {
    const Currency remaining = member.curAmtAllowed - member.curAmtPayerPaid;
    if (billingPayer != "87726" && billingPayer != "25175" && !billing.bPayer12B35 && !remaining.IsZero())
      loop.Write(Segment("AMT") << "EAF" << remaining.ToText());
  }
  loop.Write(Segment("OI") << "" << "" << (other.sAssignBenefits() == "1" ? "Y" : "N") << "" << ""
                           << (other.sReleaseInfo() == "1" ? "Y" : "I"));

  // 2330A other subscriber.
  loop.Write(Segment("NM1") << "IL" << "1"
                            << Name{other.sLastName(), other.sFirstName(), Cut(other.sMiddleName(), 1), other.sSuffix()}
                            << Identification{"MI", other.sMemberId() + other.sMemberIdSuffix()});
  loop.Write(Street(other.sAddress1(), other.sAddress2()));
  loop.Write(Segment("N4") << other.sCity() << other.sState() << other.sZip());

  // 2330B other payer, at the same address.
  loop.Write(Segment("NM1") << "PR" << "2" << Name{Cut(other.sPayerName(), 35)} << "PI"
                            << (other.sPayerId().empty() ? "00000" : other.sPayerId()));
  loop.Write(Street(other.sAddress1(), other.sAddress2()));
  loop.Write(Segment("N4") << other.sCity() << other.sState() << other.sZip());

  if (!other.sAdjudicationDate().empty() && priorPayer && !mcdp && !billing.bPayer12B35) {
    std::string date = other.sAdjudicationDate();
    loop.Write(Segment("DTP") << "573" << "D8" << DateToCCYYMMDD(date));
  }
}

}  // namespace

int16_t WriteOtherInsurances(RunState& run) {
  return GuardedWrite(run, " WriteOtherInsurances() ", [&]() -> int16_t {
    LoopWriter loop(run);
    for (int16_t i = 1; i <= 4 && !loop.Failed(); ++i) {
      const OInsuranceRec& other = run.g_LastGroup->oInsurance[i - 1];
      if (!other.Received() || !run.mClaim.insurances.GetInsInfo(i)->bUsed) continue;
      WriteOneInsurance(loop, run, other, i);
    }
    return loop.Status();
  });
}

}  // namespace slv837i
