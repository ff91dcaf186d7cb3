// Loops 2400 and 2430 of a service line.
#include "x12/service_lines.h"

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "x12/claim_adjustments.h"
#include "x12/custom_form_writer.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

// SV202 and SVD03: "HC", the procedure code and the modifiers that are not empty; an empty
// element for a line billed by its revenue code alone.
Segment& Procedure(Segment& segment, const DetailLine& line) {
  if (CleanElement(line.sProcedureCode).empty()) return segment << "";
  std::string components[6] = {"HC", line.sProcedureCode};
  size_t n = 2;
  for (const std::string& modifier : line.sModifier)
    if (!modifier.empty()) components[n++] = modifier;
  return segment.Components(components, n);
}

// "DA" (days) for room-and-board revenue codes and two payers' rules, else "UN" (units).
std::string UnitBasis(const DetailLine& line, const InsuranceRec& insurance) {
  const std::string& revenue = line.sRevenueCode;
  const std::string& payer = insurance.sPayerId();
  if (revenue == "0128" || revenue == "1001" || revenue == "128") return "DA";
  if (payer == "11315" || (payer == "43324" && line.sPlaceOfService == "55")) return "DA";
  return "UN";
}

void WriteSV2(LoopWriter& loop, RunState& run, const DetailLine& line) {
  const InsuranceRec& insurance = run.LastTop.insurance;
  Segment sv2("SV2");
  sv2 << Trim(line.sRevenueCode);
  if (insurance.sInsGrid03().starts_with("N")) {
    run.WriteLog("skipping the writing of the procedure code due to ins override3 = NO");
    sv2 << "";
  } else {
    Procedure(sv2, line);
  }
  run.WriteLog("After Procs");
  sv2 << line.curLineCharge.ToText() << UnitBasis(line, insurance) << PlainNumberText(line.dfUnits);
  loop.Write(sv2);
}

// DTP 472: one date, or the range to the service end date when that differs; a line with only one
// of the two dates is dated by it.
void WriteServiceDate(LoopWriter& loop, const DetailLine& line) {
  std::string start = line.sDate[0], end = line.sDate[2];
  start = DateToCCYYMMDD(start);
  end = DateToCCYYMMDD(end);
  if (!start.empty() && !end.empty() && start != end)
    loop.Write(Segment("DTP") << "472" << "RD8" << start + "-" + end);
  else
    loop.Write(Segment("DTP") << "472" << "D8" << (start.empty() ? end : start));
}

// What a line's drug lacks for its loop 2410, which takes the drug code (LIN) with its quantity
// and unit (CTP) or nothing; nullptr when the drug is described whole.
const char* MissingDrugPart(const RunState& run, const ChargeRec& charge) {
  if (charge.sLineNDCCode().empty()) return "drug code";
  if (charge.sNDCQuantity().empty()) return "quantity";
  if (charge.sNDCUnit().empty()) return "unit";
  // A New York Medicare claim prices the drug only when a Medicare payer follows the charge.
  if (run.gsFormatName == "NYMCR_I5" && !run.g_LastGroup->bFollowed) return "Medicare payer following the charge";
  return nullptr;
}

// LIN and CTP of a line's drug. A drug missing a part is left out whole, and the log says which
// part was missing.
void WriteDrug(LoopWriter& loop, RunState& run, const DetailLine& line, int16_t iIndex) {
  const ChargeRec& charge = line.charge();
  if (charge.sLineNDCCode().empty() && charge.sNDCQuantity().empty() && charge.sNDCUnit().empty()) return;
  if (const char* missing = MissingDrugPart(run, charge)) {
    run.LogNotice("Claim " + run.LastTop.patient.sAccountNo() + " line " + std::to_string(iIndex) + ": drug " +
                  charge.sLineNDCCode() + " left out (LIN and CTP): no " + missing);
    return;
  }
  loop.Write(Segment("LIN") << "" << "N4" << charge.sLineNDCCode());
  loop.Write(Segment("CTP") << "" << "" << "" << PlainNumberText(Val(charge.sNDCQuantity())) << charge.sNDCUnit());
}

void WriteLineAdjudication(LoopWriter& loop, RunState& run, const DetailLine& line) {
  const InsuranceRec& insurance = run.LastTop.insurance;
  run.WriteLog("Start 2430 Loop");
  const double billed = Val(line.charge().sBilledInsSeq());
  for (int16_t k = 1; k <= 4 && !loop.Failed(); ++k) {
    const OInsuranceRec& other = line.oInsurance(k - 1);
    if (!other.Received() || k >= billed) continue;
    if (McdpReplacesAdjudication(insurance, other, line.charge().sBillInstructions())) continue;
    const InsInfo& paid = *line.insurances.GetInsInfo(k);
    Segment svd("SVD");
    svd << (other.sPayerId().empty() ? "00000" : other.sPayerId()) << paid.curAmtPayerPaid.ToText();
    Procedure(svd, line);
    const std::string revenue(Trim(line.sRevenueCode));
    svd << (revenue.empty() ? "000" : revenue) << PlainNumberText(line.dfUnits);
    loop.Write(svd);
    Currency adjustments;
    if (!paid.sPaymentAdjCodes.empty()) loop.Take(DumpThePaymentAdjCodes(run, paid.sPaymentAdjCodes, adjustments));
    if (!other.sAdjudicationDate().empty()) {
      std::string date = other.sAdjudicationDate();
      loop.Write(Segment("DTP") << "573" << "D8" << DateToCCYYMMDD(date));
    }
    run.WriteLog("19-17");
    if (insurance.bPayer12B76) {
      const Currency remaining = paid.curAmtPayerPaid - adjustments;
      if (remaining > Currency()) loop.Write(Segment("AMT") << "EAF" << remaining.ToText());
    }
  }
  if (loop.Failed()) return;
  run.WriteLog("19-18");
  CCFormInfoArray& forms = run.lineCustomForms;
  forms.Empty_Me();
  for (size_t n = 0; n < line.ccForms.size(); ++n) forms.GetCustomFormInfo(static_cast<int16_t>(n + 1)) = line.ccForms[n];
  loop.Take(DumpTheChargeCustomFormInfo(run, forms));
}

}  // namespace

int16_t Write_Detail_Records(RunState& run, int16_t iIndex) {
  return GuardedWrite(run, " Write_Detail_Records() ", [&]() -> int16_t {
    run.WriteLog("Write_Detail_Records() iIndex = ", Signed{iIndex});
    if (iIndex < 1 || iIndex > run.giDetailSize || run.DETAILArray[iIndex - 1].sInUse != "Y") return 0;
    const DetailLine& line = run.DETAILArray[iIndex - 1];
    ++run.miLinesWritten;
    LoopWriter loop(run);
    loop.Write(Segment("LX") << std::to_string(iIndex));
    WriteSV2(loop, run, line);
    WriteServiceDate(loop, line);
    if (std::string_view control = Trim(line.sLineItemControlNumber); !control.empty())
      loop.Write(Segment("REF") << "6R" << control);
    WriteDrug(loop, run, line, iIndex);
    if (!loop.Failed() && LinesCarryAdjudication(run.LastTop.insurance.sPayerId())) WriteLineAdjudication(loop, run, line);
    return loop.Status();
  });
}

}  // namespace slv837i
