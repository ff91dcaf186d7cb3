// Adding an accepted charge group to the open claim: one service line, its diagnoses merged into
// the claim's list, its amounts added to the claim's totals.
#include <cmath>

#include "assembly/claim_assembler.h"
#include "assembly/line_item_control.h"
#include "assembly/line_note_ndc.h"
#include "core/number_text.h"
#include "records/text_helpers.h"
#include "state/open_claim.h"
#include "x12/code_tables.h"

namespace slv837i {

namespace {

std::string YesNo(bool yes) { return yes ? "Y" : "N"; }

}  // namespace

int16_t ClaimAssembler::GetNextDetailIndex() {
  try {
    int16_t index = 1;
    while (index <= run_.giDetailSize && run_.DETAILArray[index - 1].sInUse == "Y") ++index;
    run_.WriteLog("GetNextDetailIndex  index = ", Signed{index});
    return index;
  } catch (...) {
    ReportError(" GetNextDetailIndex() Error: ", false);
    return 0;
  }
}

void ClaimAssembler::Redim_DETAILArray(bool keepContents) {
  run_.WriteLog("Redim_DETAILArray()");
  // Only lines that were used hold anything; the others are still empty.
  if (!keepContents)
    for (DetailLine& line : run_.DETAILArray)
      if (!line.sInUse.empty()) line.Reset();
  run_.DETAILArray.resize(run_.giDetailSize);
}

int16_t ClaimAssembler::GetIndexForDiagnosis(const std::string& code) {
  try {
    if (code.empty()) {
      run_.WriteLog("GetIndexForDiagnosis()  index = 0  (strCode is blank)");
      return 0;
    }
    for (size_t i = 0; i < run_.gDiagArray.size(); ++i) {
      if (run_.gDiagArray[i].sCode != code) continue;
      run_.WriteLog("GetIndexForDiagnosis() ", code, " index = ", Signed{static_cast<int64_t>(i) + 1});
      return static_cast<int16_t>(i + 1);
    }
    return 0;
  } catch (...) {
    ReportError(" GetIndexForDiagnosis() Error: ", false);
    return 0;
  }
}

void ClaimAssembler::AddToDiagnosisArray(int16_t& maximum) {
  try {
    if (maximum < 1) maximum = run_.giMaxDiagPerClaim;
    int next = 1;
    while (next <= run_.giDiagListSize && !run_.gDiagArray[next - 1].sCode.empty()) ++next;
    run_.WriteLog("AddToDiagnosisArray() iNext = ", Signed{next}, " (1 based)");
    const ChargeRec& charge = run_.g_LastGroup->charge;
    for (int k = 1; k <= 5; ++k) {
      if (k == 5 && maximum <= 4) break;
      const std::string& code = charge.slot[ChargeRec::sDiag1_slot + 2 * (k - 1)];
      if (code.empty() || GetIndexForDiagnosis(code) != 0 || next > run_.giDiagListSize) continue;
      run_.gDiagArray[next - 1] = DiagEntry{code, charge.slot[ChargeRec::sDiag1b_slot + 2 * (k - 1)]};
      ++next;
    }
  } catch (...) {
    ReportError(" AddToDiagnosisArray() Error: ", false);
  }
}

// New York Medicaid: a line whose service ended 90 or more days ago carries a delay reason, from
// the bill instructions of the charge or else of the insurance.
void ClaimAssembler::ApplyOver90DayRule() {
  run_.WriteLog("Checking Charge for over 90 day Indicator");
  const bool wasEleven = run_.msDelayReasonCode == "11";
  const ChargeRec& charge = run_.g_LastGroup->charge;
  std::string code = CodeOfFirstToken(kDelayReasonTable, charge.sBillInstructions());
  auto endDate = ParseMonthDayYear(charge.sServiceEndDate());
  if (!endDate) {
    run_.WriteLog("ServiceEndDate not valid: ", charge.sServiceEndDate());
  } else if (DaySerial(run_.clock.Today()) - DaySerial(*endDate) >= 90 && Trim(code).empty()) {
    run_.WriteLog("No over90day indicator on charge, checking Insurance Record...");
    const std::string& indicator = run_.LastTop.insurance.sOver90Indicator();
    run_.WriteLog(indicator);
    code = CodeOfFirstToken(kDelayReasonTable, "~" + indicator + "~");
  }
  if (code.empty() && wasEleven) code = "11";
  if (!code.empty()) {
    run_.msDelayReasonCode = code;
    run_.WriteLog("Over 90 day code is: (", code, ")");
  }
}

// The therapy disciplines of the line (characters 1 to 4 of procedure grid value 03), unless a
// modifier names another discipline.
void ClaimAssembler::SetDisciplineFlags(const ChargeRec& charge) {
  const std::string& disciplines = charge.sProcGrid03();
  auto flag = [&](size_t i) { return disciplines.size() > i && disciplines[i] == 'Y'; };
  const std::string modifiers = "~" + charge.sModifier1() + "~" + charge.sModifier2() + "~" + charge.sModifier3() +
                                "~" + charge.sModifier4() + "~";
  const bool gp = Contains(modifiers, "~GP~"), go = Contains(modifiers, "~GO~"), gn = Contains(modifiers, "~GN~");
  if (flag(0) && !go && !gn) {
    run_.HasPT = true;
    run_.WriteLog("Setting HasPT is TRUE");
  }
  if (flag(1) && !gp && !gn) {
    run_.HasOT = true;
    run_.WriteLog("Setting HasOT is TRUE");
  }
  if (flag(2) && !go && !gp) {
    run_.HasSP = true;
    run_.WriteLog("Setting HasSP is TRUE");
  }
  if (flag(3)) run_.HasCardiac = true;
}

int16_t ClaimAssembler::DealWithLastGroup() {
  int16_t status = 0;
  try {
    run_.WriteLog("DealWithLastGroup()");
    int16_t maximum = 0;
    AddToDiagnosisArray(maximum);
    if (run_.LastTop.insurance.bPayerSKNY0 && (run_.msDelayReasonCode == "11" || run_.msDelayReasonCode.empty()))
      ApplyOver90DayRule();

    ChargeRec& charge = run_.g_LastGroup->charge;
    run_.WriteLog("Do_Detail_Stuff:");
    SetDisciplineFlags(charge);

    // The alternate revenue code of the procedure grid wins; four digits, zero-padded.
    std::string revenue(Trim(charge.sRevenueCode()));
    if (std::string_view alternate = Trim(charge.sProcGrid04()); !alternate.empty()) revenue = alternate;
    revenue = "0000" + revenue;
    charge.sRevenueCode() = revenue.substr(revenue.size() - 4);

    int16_t index = GetNextDetailIndex();
    if (index > run_.giDetailSize) {
      run_.giDetailSize += 5;
      Redim_DETAILArray(true);
    }
    DetailLine& line = run_.DETAILArray[index - 1];
    line.sInUse = "Y";
    run_.mdLineCounter += 1;
    line.sLineItemControlNumber =
        BuildLineItemControlNumber(run_.diag, run_.LastTop.practice.sPracticeId(), run_.mdLineCounter,
                                   Val(charge.slot[1]), Val(charge.slot[3]), run_.LastTop.insurance.sInsuranceId());

    run_.WriteLog("Before FillDetailArrayElement");
    status = FillDetailArrayElement(line);
    run_.WriteLog("After FillDetailArrayElement");
    if (status == 3) return 3;

    run_.WriteLog("Calc_Insurances");
    run_.WriteLog("Before FillDetailInsInfo");
    status = FillDetailInsInfo(line);
    run_.WriteLog("After FillDetailInsInfo");
    if (status == 3) return 3;

    run_.WriteLog("Add_To_Claim_Totals:");
    run_.mClaim.insurances.AddToMe(line.insurances);
    run_.mClaim.curTotalCharge += line.curLineCharge;
    run_.mClaim.curTotalPatientPaid += line.curPatientPaid;
    if (!charge.sBillInstructions().empty()) run_.mClaim.sBillInstructions += line.sBillInstructions;
    return status;
  } catch (...) {
    ReportError(" DealWithLastGroup() Error: ", false);
    return status;
  }
}

int16_t ClaimAssembler::FillDetailArrayElement(DetailLine& line) {
  const ChargeGroup& group = *run_.g_LastGroup;
  const ChargeRec& charge = group.charge;
  line.sProcedureCode = charge.sProcedureCode();
  line.sModifier[0] = charge.sModifier1();
  line.sModifier[1] = charge.sModifier2();
  line.sModifier[2] = charge.sModifier3();
  line.sModifier[3] = charge.sModifier4();
  line.curLineCharge = Currency::FromText(charge.sAmount());
  line.curAmount65 = Currency::FromText(charge.sAmount65());
  line.curAmount64 = Currency::FromText(charge.sAmount64());
  line.curPatientPaid = Currency::FromText(charge.sPatientPaid());
  line.curAmount103 = Currency::FromText(charge.sAmount103());
  line.dfUnits = Val(charge.sUnits());
  line.sPlaceOfService = charge.sPOSCode();
  line.sTOSCode = charge.sTOSCode();
  for (int k = 0; k < 4; ++k) line.sDate[k] = charge.slot[53 + k];
  for (int k = 0; k < 5; ++k) {
    line.sDiagCode[k] = charge.slot[ChargeRec::sDiag1_slot + 2 * k];
    line.iDiagPointer[k] = line.sDiagCode[k].empty() ? 0 : GetIndexForDiagnosis(line.sDiagCode[k]);
  }
  line.sBillInstructions = "~" + charge.sBillInstructions() + "~";
  line.sLineNote = charge.sLineNote();
  line.sEMIndicator = YesNo(Contains(line.sBillInstructions, "~EM~"));
  // The line shows the group's records from now on (the group is never changed again while it does).
  line.group = run_.g_LastGroup;
  line.sCHAPIndicator = YesNo(Contains(line.sBillInstructions, "~CHAP"));
  line.sEPSDTIndicator = YesNo(Contains(line.sBillInstructions, "~EPSDT"));
  line.sFamilyPlanningIndicator = YesNo(Contains(line.sBillInstructions, "~FP~"));
  line.sRevenueCode = charge.sRevenueCode();
  if (!charge.slot[54].empty()) line.dfValue57 = Val(charge.slot[57]);

  // Units per billed insurance, "*"-separated, from extension key 20017.
  std::string value;
  if (GetClaimExtValue(run_, "20017", value)) {
    const std::vector<std::string> units = SplitText(Trim(value), "*");
    const int billed = ToInt16(std::trunc(Val(charge.sBilledInsSeq())));
    if (billed >= 1 && billed <= 4 && static_cast<size_t>(billed) <= units.size() && Val(units[billed - 1]) != 0)
      line.dfUnits = Val(units[billed - 1]);
  }
  if (Contains(line.sLineNote, "NDC ")) ParseLineNoteNDC(run_.diag, line.sLineNote, line.sNoteDrugCode);
  if (GetClaimExtValue(run_, "20010", value)) line.drugCodes.Fill_Me(value);
  if (GetClaimExtValue(run_, "20015", value)) line.sExt20015 = value;
  for (int16_t n = 1; n <= CCFormInfoArray::kPositions; ++n) {
    const CCFormInfo& answer = group.ccForms.GetCustomFormInfo(n);
    if (answer.sChargeCustomForm.empty()) break;
    line.ccForms.push_back(answer);
  }
  return 0;
}

int16_t ClaimAssembler::FillDetailInsInfo(DetailLine& line) {
  const ChargeGroup& group = *run_.g_LastGroup;
  for (int16_t k = 1; k <= 4; ++k) {
    const OInsuranceRec& other = group.oInsurance[k - 1];
    if (!other.Received()) continue;
    InsInfo& info = *line.insurances.GetInsInfo(k);
    info.bUsed = true;
    info.bBillingInsurance = false;
    info.sNUVInsuranceCategoryCd = other.slot[53];
    info.sMedigap = other.slot[73];
    info.sCrossOver = other.sCrossOver().substr(0, 1);
    info.curAmtPayerPaid = Currency::FromText(other.slot[23]);
    info.curAmtAllowed = Currency::FromText(other.slot[22]);
    info.curAmtDeductible = Currency::FromText(other.slot[74]);
    info.curAmtInsWriteOff = Currency::FromText(other.slot[24]);
    info.curAmtCoIns = Currency();
    info.sLastPaymentDate = other.slot[76];
    info.sPaymentAdjCodes = other.slot[77];
    if (info.curAmtAllowed.IsZero() && !info.curAmtPayerPaid.IsZero()) info.curAmtAllowed = line.curLineCharge;
  }

  const ChargeRec& charge = group.charge;
  const int16_t billed = ToInt16(std::trunc(Val(charge.sBilledInsSeq())));
  if (billed < 1 || billed > 4) {
    run_.diag.AddToMessageArray(MessageQueue::kError,
                                "ERROR: Billing Ins Index was not between 1-4 (" + SignedText(billed) + ")");
    return 3;
  }
  line.insurances.curAmtPatientPaid = Currency::FromText(charge.sPatientPaid());
  line.insurances.curAmtPatWriteOff = Currency::FromText(charge.sPatientWriteOff());
  InsInfo& info = *line.insurances.GetInsInfo(billed);
  info.curAmtPayerPaid += Currency::FromText(charge.sAmount65());
  info.curAmtAllowed += Currency::FromText(charge.sAmount64());
  info.curAmtDeductible += Currency::FromText(charge.sAmount103());
  info.bUsed = true;
  info.bBillingInsurance = true;
  info.sCrossOver.clear();
  info.sMedigap.clear();
  info.sNUVInsuranceCategoryCd = run_.LastTop.insurance.sInsuranceType();
  return 0;
}

}  // namespace slv837i
