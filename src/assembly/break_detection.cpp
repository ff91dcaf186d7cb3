// Break detection: whether the group just closed can join the open claim. A top-level record
// that arrived breaks the claim; otherwise the charge-level conditions decide, tested in a fixed
// order, the first that holds naming the reason in the log.
#include "assembly/claim_assembler.h"
#include "core/number_text.h"

namespace slv837i {

namespace {

// The provider number the calculation preference selects: the practice's identifier at the
// payer for billing levels "0", "3" and "4", the provider's otherwise.
const std::string& SelectedProviderNumber(const InsuranceRec& insurance, const CalcPrefRec& calcPref) {
  const std::string& level = calcPref.sBillingLevel();
  return level == "0" || level == "3" || level == "4" ? insurance.sPraGrid01() : insurance.sPrvGrid01();
}

struct BreakInputs {
  ClaimAssembler& assembler;
  const RunState& run;
  const ChargeRec& t;  // the group just closed
  const ChargeRec& l;  // the last group of the open claim
  bool PreferenceOn(int slot) const { return run.LastTop.breakPref.slot[slot] == "1"; }
  bool Changed(int slot) const { return t.slot[slot] != l.slot[slot]; }
};

bool HasMcdp(const ChargeRec& charge) { return charge.sBillInstructions().find("~MCDP") != std::string::npos; }

// Month rule on the service dates: both shorter than two characters is no change; exactly one is
// "*"; otherwise different months are "**".
bool OneServiceDateShort(const BreakInputs& in) {
  bool tShort = in.t.sServiceDate().size() < 2, lShort = in.l.sServiceDate().size() < 2;
  return in.PreferenceOn(23) && tShort != lShort;
}

bool ServiceMonthsDiffer(const BreakInputs& in) {
  const std::string &t = in.t.sServiceDate(), &l = in.l.sServiceDate();
  return in.PreferenceOn(23) && t.size() >= 2 && l.size() >= 2 && t.compare(0, 2, l, 0, 2) != 0;
}

struct ChargeBreakRow {
  bool (*holds)(const BreakInputs& in);
  const char* logLine;
  bool logWhateverTheLevel = false;  // written whenever the log is open
};

// The charge-level break conditions, in the order they are tested. The diagnosis-code-set rows
// come before the diagnosis rows, so those compare diagnoses of one code set only.
const ChargeBreakRow kChargeBreakRows[] = {
    {[](const BreakInputs& in) { return in.PreferenceOn(24); },
     "CheckChargeBreak = True because breaking on each charge"},
    {[](const BreakInputs& in) { return in.assembler.GetNextDetailIndex() > RunState::kMaxDetailLines; },
     "CheckChargeBreak = true because Detail Lines > 100"},
    {[](const BreakInputs& in) {
       const InsuranceRec &thisInsurance = in.run.ThisTop.insurance, &lastInsurance = in.run.LastTop.insurance;
       return thisInsurance.sInsuranceId() == lastInsurance.sInsuranceId() && lastInsurance.bPayerSKNY0 &&
              HasMcdp(in.t) != HasMcdp(in.l);
     },
     "CheckChargeBreak = true because NYMCD 'MCDPx' Bill instruction changed"},
    {[](const BreakInputs& in) {
       int16_t maximum = 0;
       return in.assembler.DoesDiagnosisCauseOverflow(maximum);
     },
     "CheckChargeBreak = true because Diagnosis Causes Overflow"},
    {[](const BreakInputs& in) { return in.Changed(ChargeRec::sTypeOfBill_slot); },
     "CheckChargebreak = true because Type Of Bill is changing"},
    {[](const BreakInputs& in) {
       for (size_t k = 0; k < in.run.g_ThisGroup->oInsurance.size(); ++k)
         if (in.run.g_ThisGroup->oInsurance[k].sInsuranceId() != in.run.g_LastGroup->oInsurance[k].sInsuranceId())
           return true;
       return false;
     },
     "CheckChargeBreak = True because One of the 4 insurances changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(4) && in.Changed(ChargeRec::sCaseId_slot); },
     "CheckChargeBreak = True because Case ID changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(5) &&
              in.run.g_ThisGroup->referral.sProviderId() != in.run.g_LastGroup->referral.sProviderId();
     },
     "CheckChargeBreak = True because Referral Changed"},
    {[](const BreakInputs& in) {
       return in.run.g_ThisGroup->facility.sFacilityId() != in.run.g_LastGroup->facility.sFacilityId();
     },
     "CheckChargeBreak = True because Facility Changed"},
    {[](const BreakInputs& in) {
       return in.run.LastTop.calcPref.sServicingProviderMode() == "2" &&
              in.run.g_ThisGroup->sProvider.sProviderId() != in.run.g_LastGroup->sProvider.sProviderId();
     },
     "CheckChargeBreak = True because Servicing Provider changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(7) && in.Changed(ChargeRec::sInsuranceAction_slot); },
     "CheckChargeBreak = True because Insurance Action Changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(8) && in.l.sBilledInsSeq() != "1" && in.Changed(ChargeRec::sSecondaryApproval_slot);
     },
     "CheckChargeBreak = True because Secondary Approval # changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(8) && in.l.sBilledInsSeq() == "1" && in.Changed(ChargeRec::sPrimaryApproval_slot);
     },
     "CheckChargeBreak = True because Primary Approval # changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(9) && in.Changed(ChargeRec::sTOSCode_slot); },
     "CheckChargeBreak = True because TOS BillingCode changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(10) && in.Changed(ChargeRec::sPOSCode_slot); },
     "CheckChargeBreak = True because POS Code changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(11) && in.Changed(ChargeRec::sEncounter_slot); },
     "CheckChargeBreak = True because Encounter Changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(12) && in.Changed(ChargeRec::sProcedureCode_slot); },
     "CheckChargeBreak = True because Procedure CPT4 Code changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(13) && (in.Changed(ChargeRec::sModifier1_slot) || in.Changed(ChargeRec::sModifier2_slot) ||
                                      in.Changed(ChargeRec::sModifier3_slot) || in.Changed(ChargeRec::sModifier4_slot));
     },
     "CheckChargeBreak = True because a Modifier Billing Code changed"},
    {[](const BreakInputs& in) { return in.l.sDiagCodeSet() == "9" && in.t.sDiagCodeSet() != "9"; },
     "CheckChargeBreak = True because a Diagnosis Code set changed from ICD9 to ICD10", true},
    {[](const BreakInputs& in) { return in.l.sDiagCodeSet() != "9" && in.t.sDiagCodeSet() == "9"; },
     "CheckChargeBreak = True because a Diagnosis Code set changed from ICD10 to ICD9", true},
    {[](const BreakInputs& in) { return in.PreferenceOn(14) && in.Changed(ChargeRec::sDiag1_slot); },
     "CheckChargeBreak = True because the Primary Diagnosis changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(15) && (in.Changed(ChargeRec::sDiag1_slot) || in.Changed(ChargeRec::sDiag2_slot) ||
                                      in.Changed(ChargeRec::sDiag3_slot) || in.Changed(ChargeRec::sDiag4_slot));
     },
     "CheckChargeBreak = True because One of the Diagnosis changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(15) && in.run.giMaxDiagPerClaim > 4 && in.Changed(ChargeRec::sDiag5_slot);
     },
     "CheckChargeBreak = True because the 5th Diagnosis changed"},
    {[](const BreakInputs& in) {
       return in.PreferenceOn(16) && (in.Changed(ChargeRec::sOnset_slot) || in.Changed(50));
     },
     "CheckChargeBreak = True because the Onset Type or Date changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(17) && in.Changed(ChargeRec::sAdmissionDate_slot); },
     "CheckChargeBreak = True because Admission Date changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(18) && in.Changed(ChargeRec::sDischargeDate_slot); },
     "CheckChargeBreak = True because Discharge Date changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(19) && in.Changed(ChargeRec::sSendOPReport_slot); },
     "CheckChargeBreak = True because SendOPReport changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(20) && in.Changed(ChargeRec::sAnesthesiaUnit_slot); },
     "CheckChargeBreak = True because AnesthesiaTimeUnit changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(21) && in.Changed(ChargeRec::sAnesthesiaType_slot); },
     "CheckChargeBreak = True because Anethesia Type changed"},
    {[](const BreakInputs& in) { return in.PreferenceOn(22) && in.Changed(ChargeRec::sCapitated_slot); },
     "CheckChargeBreak = True because CapitatedService changed"},
    {OneServiceDateShort, "CheckChargeBreak = True because Month changed *"},
    {ServiceMonthsDiffer, "CheckChargeBreak = True because Month changed **"},
    {[](const BreakInputs& in) { return in.Changed(ChargeRec::sVoidFlag_slot); },
     "CheckChargeBreak = True because Void/Adjustment flag changed **"},
};

}  // namespace

bool ClaimAssembler::CheckChargeBreak() {
  try {
    run_.WriteLog("CheckChargeBreak()");
    const BreakInputs inputs{*this, run_, run_.g_ThisGroup->charge, run_.g_LastGroup->charge};
    for (const ChargeBreakRow& row : kChargeBreakRows) {
      if (!row.holds(inputs)) continue;
      if (row.logWhateverTheLevel) run_.diag.log.WriteLine(row.logLine);
      else run_.WriteLog(row.logLine);
      return true;
    }
    return false;
  } catch (...) {
    ReportError(" CheckChargeBreak() Error: ", true);
    return false;
  }
}

bool ClaimAssembler::DoesDiagnosisCauseOverflow(int16_t& maximum) {
  try {
    run_.WriteLog("DoesDiagnosisCauseOverflow()");
    if (maximum < 1) maximum = run_.giMaxDiagPerClaim;
    int iOpen = 0;
    for (const DiagEntry& entry : run_.gDiagArray)
      if (entry.sCode.empty()) ++iOpen;
    int iNeed = 0;
    const ChargeRec& charge = run_.g_ThisGroup->charge;
    for (int k = 1; k <= 5; ++k) {
      const std::string& code = charge.slot[ChargeRec::sDiag1_slot + 2 * (k - 1)];
      if (maximum >= k && !code.empty() && GetIndexForDiagnosis(code) == 0) ++iNeed;
    }
    const bool overflow = iNeed > iOpen;
    run_.WriteLog("  iNeed = ", Signed{iNeed}, "  iOpen = ", Signed{iOpen});
    run_.WriteLog("DoesDiagnosisCauseOverFlow = ", BoolText(overflow));
    return overflow;
  } catch (...) {
    ReportError(" DoesDiagnosisCauseOverflow() Error: ", true);
    return false;
  }
}

int16_t ClaimAssembler::CheckBreak() {
  try {
    run_.WriteLog("CheckBreak()");
    const TopRecords& thisTop = run_.ThisTop;
    const TopRecords& lastTop = run_.LastTop;
    bool topLevelBreak = false;
    auto arrived = [&](bool received, const char* line) {
      if (!received) return;
      topLevelBreak = true;
      run_.WriteLog(line);
    };
    arrived(thisTop.practice.Received(), "** CheckBreak saw that Practice changed");
    arrived(thisTop.submitter.Received(), "** CheckBreak saw that Submitter changed");
    arrived(thisTop.provider.Received(), "** CheckBreak saw that BProvider changed");
    if (run_.LastLocator != run_.ThisLocator) {
      run_.WriteLog("This Locator = ", run_.ThisLocator, "  Last Locator = ", run_.LastLocator);
      run_.WriteLog(" CheckBreak saw that locator changed");
      topLevelBreak = true;
      run_.mbNeedNewProviderAfterThisClaim = true;
    }
    if (thisTop.insurance.Received()) {
      arrived(true, "** CheckBreak saw that Insurance changed");
      if (SelectedProviderNumber(lastTop.insurance, lastTop.calcPref) !=
          SelectedProviderNumber(thisTop.insurance, lastTop.calcPref))
        run_.mbNeedNewProviderAfterThisClaim = true;
    }
    arrived(thisTop.patient.Received(), "** CheckBreak saw that Patient changed");
    arrived(thisTop.subscriber.Received(), "** CheckBreak saw that Subscriber changed");

    bool chargeBreak;
    if (topLevelBreak) {
      run_.WriteLog(" -- Checking Charge even though there's a top level break...");
      CheckChargeBreak();
      chargeBreak = true;
    } else {
      run_.WriteLog(" -- Checking Charge to see if that causes a break...");
      chargeBreak = CheckChargeBreak();
    }
    if (!chargeBreak) return 0;
    run_.WriteLog("CheckBreak() Thinks there is a charge break");
    return WriteClaim();
  } catch (...) {
    ReportError(" CheckBreak() Error: ", true);
    return 0;
  }
}

}  // namespace slv837i
