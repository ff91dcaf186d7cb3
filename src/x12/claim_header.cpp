// The claim header: loop 2300 up to its code lists, which code_lists writes, and its provider
// loops, which provider_loops writes.
#include "x12/claim_header.h"

#include <algorithm>

#include "records/text_helpers.h"
#include "state/open_claim.h"
#include "x12/code_lists.h"
#include "x12/code_tables.h"
#include "x12/provider_loops.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

// An hour of the claim as four digits: "0000" when there is none; a shorter value gets zeros in
// front (its length counted before its blanks are trimmed); a longer one stays as it is.
std::string FourDigitHour(const std::string& hour) {
  if (hour.empty()) return "0000";
  if (hour.size() > 3) return hour;
  std::string padded(4 - std::max<size_t>(hour.size(), 1), '0');
  padded += Trim(hour);
  return padded;
}

// CLM07: by the claim option of the calculation preference and, for option "0", the charge's
// insurance action.
std::string AssignmentCode(const std::string& claimOption, const std::string& insuranceAction) {
  if (claimOption == "0") {
    if (insuranceAction == "Y" || insuranceAction == "C") return "A";
    if (insuranceAction == "N" || insuranceAction == "H") return "C";
    return "";
  }
  if (claimOption == "1") return "A";
  if (claimOption == "2" || claimOption == "3") return "C";
  return "";
}

void FillHeaderValues(RunState& run) {
  const TopRecords& top = run.LastTop;
  const ChargeRec& charge = run.g_LastGroup->charge;
  ClaimTotals& claim = run.mClaim;
  claim.sFacilityCode = charge.sPOSCode();
  claim.sAssignmentCode = AssignmentCode(top.calcPref.sClaimOption(), charge.sInsuranceAction());
  claim.sBenefitsAssignment.assign(1, top.subscriber.sAssignBenefits() == "1" ? 'Y' : 'N');
  if (claim.sAdmissionDate.empty()) claim.sAdmissionDate = charge.sAdmissionDate();
  claim.sAdmissionHour = FourDigitHour(ClaimExtValue(run, "30005"));
  if (claim.sDischargeDate.empty()) claim.sDischargeDate = charge.sDischargeDate();
  claim.sDischargeHour = FourDigitHour(ClaimExtValue(run, "30006"));
  claim.sPriorAuthorization = charge.sBilledInsSeq() != "1" ? charge.sSecondaryApproval() : charge.sPrimaryApproval();
  for (size_t k = 0; k < claim.sDiagCode.size(); ++k)
    claim.sDiagCode[k] = k < run.gDiagArray.size() ? SquashDot(run.gDiagArray[k].sCode) : "";
  // Inpatient and skilled-nursing claims are admitted and discharged on the first line's date at
  // the latest.
  if (claim.sFacilityCode == "21" || claim.sFacilityCode == "22") {
    const std::string& firstServiceDate = run.DETAILArray[0].sDate[0];
    if (claim.sAdmissionDate.empty()) claim.sAdmissionDate = firstServiceDate;
    if (claim.sDischargeDate.empty()) claim.sDischargeDate = firstServiceDate;
  }
}

// CLM05: facility type code, "A", and the frequency, which the void/adjustment flag overrides.
std::string Frequency(const std::string& typeOfBill, const std::string& voidFlag) {
  if (voidFlag == "V") return "8";
  if (voidFlag == "A") return "7";
  if (voidFlag == "C") return "6";
  return typeOfBill.size() >= 3 ? typeOfBill.substr(2, 1) : "1";
}

void WriteCLM(LoopWriter& loop, RunState& run) {
  const TopRecords& top = run.LastTop;
  const ChargeRec& charge = run.g_LastGroup->charge;
  const ClaimTotals& claim = run.mClaim;
  const std::string& typeOfBill = charge.sTypeOfBill();
  const std::string delayReason = top.insurance.bPayerSKNY0
                                      ? run.msDelayReasonCode
                                      : CodeOfFirstToken(kDelayReasonTable, charge.sBillInstructions());
  Segment clm("CLM");
  clm << top.patient.sAccountNo() << claim.curTotalCharge.ToText() << "" << ""
      << Composite{{typeOfBill.substr(0, 2), "A", Frequency(typeOfBill, charge.sVoidFlag())}} << ""
      << claim.sAssignmentCode << claim.sBenefitsAssignment << (top.subscriber.sReleaseInfo() == "1" ? "Y" : "I");
  clm.Empty(10) << delayReason;
  loop.Write(clm);
}

// DTP 434: the period that covers every line: from the earliest line start to the latest line
// end, where a line without an end date ends on its start date (and one without a start date
// starts on its end date).
void WriteStatementDates(LoopWriter& loop, RunState& run) {
  std::string from, to, start, end;
  const int lines = LinesInUse(run);
  for (int i = 0; i < lines; ++i) {
    CopyAsCCYYMMDD(run.DETAILArray[i].sDate[0], start);
    CopyAsCCYYMMDD(run.DETAILArray[i].sDate[2], end);
    const std::string& first = start.empty() ? end : start;
    const std::string& last = end.empty() ? start : end;
    if (!first.empty() && (from.empty() || first < from)) from = first;
    if (last > to) to = last;
  }
  if (to.empty()) to = from;
  run.msStatementFromDate = from;
  run.msStatementToDate = to;
  if (!from.empty()) loop.Write(Segment("DTP") << "434" << "RD8" << from + "-" + to);
}

void WriteAdmissionAndDischarge(LoopWriter& loop, const ClaimTotals& claim) {
  if (!claim.sAdmissionDate.empty()) {
    std::string date = claim.sAdmissionDate;
    loop.Write(Segment("DTP") << "435" << "DT" << DateToCCYYMMDD(date) + claim.sAdmissionHour);
  }
  if (!claim.sDischargeDate.empty()) loop.Write(Segment("DTP") << "096" << "TM" << claim.sDischargeHour);
}

// The patient status: the insurance's two-character default, else the first status token of the
// claim's bill instructions. A default written as a token joins the bill instructions.
std::string PatientStatus(RunState& run) {
  ClaimTotals& claim = run.mClaim;
  std::string status;
  if (!Contains(claim.sBillInstructions, "~PS-")) {
    const std::string& defaultStatus = run.LastTop.insurance.sInsGrid04();
    if (defaultStatus.size() == 2) status = defaultStatus;
    if (Contains(defaultStatus, "PS-")) claim.sBillInstructions += "~" + defaultStatus + "~";
  }
  if (status.empty()) status = CodeOfFirstToken(kPatientStatusTable, claim.sBillInstructions);
  return status;
}

void WriteCL1(LoopWriter& loop, RunState& run) {
  const std::string status = PatientStatus(run);
  if (status.empty()) return;
  const TopRecords& top = run.LastTop;
  std::string admissionType = top.insurance.sPraGrid03();
  if (admissionType.empty()) admissionType = top.practice.sGrid03();
  std::string value;
  if (GetClaimExtValue(run, "20011", value)) admissionType = value;
  std::string admissionSource = top.insurance.sPraGrid04();
  if (admissionSource.empty()) admissionSource = top.practice.sGrid04();
  if (GetClaimExtValue(run, "20012", value)) admissionSource = value;
  loop.Write(Segment("CL1") << admissionType << admissionSource << status);
}

void WritePWK(LoopWriter& loop, const RunState& run) {
  std::string attachment;
  const bool found = GetClaimExtValue(run, "20002", attachment);
  if (!found && !Contains(run.g_LastGroup->charge.sBillInstructions(), "~DI03~")) return;
  Segment pwk("PWK");
  pwk << "AS" << "AA";
  if (found) pwk << "" << "" << "AC" << attachment;
  loop.Write(pwk);
}

void WriteReferences(LoopWriter& loop, const RunState& run) {
  const TopRecords& top = run.LastTop;
  const ChargeRec& charge = run.g_LastGroup->charge;
  std::string value;
  const std::string& insuranceType = top.insurance.sInsuranceType();
  if ((insuranceType == "WCI" || insuranceType == "NF") && GetClaimExtValue(run, "20003", value))
    loop.Write(Segment("REF") << "LU" << value);

  // Clinical trial numbers of the lines, each once.
  std::string collected;
  for (int i = 0; i < LinesInUse(run); ++i) {
    const std::string& trial = run.DETAILArray[i].charge().sProcGrid05();
    if (trial.empty() || Contains(collected, trial)) continue;
    collected += trial;
    loop.Write(Segment("REF") << "P4" << trial);
  }

  if (std::string_view claimNumber = Trim(charge.sPayerClaimNo()); !claimNumber.empty())
    loop.Write(Segment("REF") << "F8" << claimNumber);
  if (std::string exception = CodeOfFirstToken(kAuthorizationExceptionTable, charge.sBillInstructions());
      !exception.empty())
    loop.Write(Segment("REF") << "4N" << exception);
  if (!run.mClaim.sPriorAuthorization.empty()) loop.Write(Segment("REF") << "G1" << run.mClaim.sPriorAuthorization);
  loop.Write(Segment("REF") << "EA" << top.patient.sAccountNo());
}

// K3 present on admission: "POA", line 1's present-on-admission value once for every service
// line of the claim, and "Z" (the closing mark of the indicator list). K301 holds at most 80
// characters, so the list stops before it would pass them.
void WritePresentOnAdmission(LoopWriter& loop, const RunState& run) {
  const std::string& indicator = run.DETAILArray[0].sExt20015;
  if (CleanElement(indicator).empty()) return;
  const std::string clean = CleanElement(indicator);
  std::string text = "POA";
  for (int i = 0; i < LinesInUse(run) && text.size() + clean.size() + 1 <= 80; ++i) text += clean;
  loop.Write(Segment("K3") << text + "Z");
}

}  // namespace

int16_t WriteClaimHeader(RunState& run) {
  return GuardedWrite(run, " WriteClaimHeader() ", [&]() -> int16_t {
    run.WriteLog("@@ WriteClaimHeader()");
    FillHeaderValues(run);
    LoopWriter loop(run);
    WriteCLM(loop, run);
    WriteStatementDates(loop, run);
    WriteAdmissionAndDischarge(loop, run.mClaim);
    WriteCL1(loop, run);
    WritePWK(loop, run);
    WriteReferences(loop, run);
    WritePresentOnAdmission(loop, run);
    if (loop.Failed() || !loop.Take(WriteCodeLists(run))) return 3;
    loop.Take(WriteClaimProviderLoops(run));
    return loop.Status();
  });
}

}  // namespace slv837i
