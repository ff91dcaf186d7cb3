// The HI segments of a claim, in their order: principal diagnosis, admitting diagnosis or patient
// reason, external causes, other diagnoses, condition codes (the Medicaid condition code and
// CHAP/EPSDT among them), principal procedure, occurrence codes, the single value code, value
// codes.
#include "x12/code_lists.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "state/open_claim.h"
#include "x12/code_tables.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

// The qualifiers of the claim's diagnosis code set.
struct Qualifiers {
  const char* principal;
  const char* reasonForVisit;
  const char* admitting;
  const char* other;
  const char* principalProcedure;
};
constexpr Qualifiers kIcd10{"ABK", "APR", "ABJ", "ABF", "BBR"};
constexpr Qualifiers kIcd9{"BK", "PR", "BJ", "BF", "BR"};

// One HI composite of a code list, as its components: at most nine, held in place so that a list
// of composites costs one allocation.
class CodeComposite {
 public:
  static constexpr size_t kMostComponents = 9;

  CodeComposite() = default;
  CodeComposite(std::initializer_list<std::string_view> components) {
    for (std::string_view component : components) Add(component);
  }
  // Appends a component; components past the ninth are not kept.
  void Add(std::string_view component) {
    if (size_ < kMostComponents) components_[size_++] = component;
  }
  const std::string* data() const { return components_; }
  size_t size() const { return size_; }

 private:
  std::string components_[kMostComponents];
  size_t size_ = 0;
};

// An HI segment holds at most twelve composites: a longer list continues in further HI segments.
constexpr size_t kPerSegment = 12;

void WriteHI(LoopWriter& loop, std::span<const CodeComposite> composites) {
  for (size_t first = 0; first < composites.size(); first += kPerSegment) {
    Segment hi("HI");
    for (size_t i = first; i < composites.size() && i < first + kPerSegment; ++i)
      hi.Components(composites[i].data(), composites[i].size());
    loop.Write(hi);
  }
}

// An HI segment of one composite.
void WriteHI(LoopWriter& loop, const CodeComposite& composite) { WriteHI(loop, std::span(&composite, 1)); }

// Appends a diagnosis composite to an HI segment; the present-on-admission indicator, when line 1
// has one, is its ninth component.
void PutDiagnosis(Segment& hi, std::string_view qualifier, std::string_view code, std::string_view presentOnAdmission) {
  if (presentOnAdmission.empty()) hi << Composite{{qualifier, code}};
  else hi << Composite{{qualifier, code, "", "", "", "", "", "", presentOnAdmission}};
}

// The admitting diagnosis replaces the patient's reason for visit for inpatient claims of payer
// 27009 and for Ohio claims of revenue code 1001.
bool AdmittingDiagnosisRule(const RunState& run) {
  const TopRecords& top = run.LastTop;
  const std::string& defaultTypeOfBill =
      !top.insurance.sPraGrid02().empty() ? top.insurance.sPraGrid02() : top.practice.sGrid02();
  const bool inpatient = defaultTypeOfBill == "0111" || defaultTypeOfBill == "111";
  return (top.insurance.sAltPayerId().starts_with("27009") && inpatient) ||
         (run.g_LastGroup->charge.sRevenueCode() == "1001" && top.practice.sState() == "OH");
}

void WriteDiagnoses(LoopWriter& loop, const RunState& run, const Qualifiers& q) {
  const ClaimTotals& claim = run.mClaim;
  const std::string& poa = run.DETAILArray[0].sExt20015;
  const TopRecords& top = run.LastTop;
  Segment principal("HI");
  PutDiagnosis(principal, q.principal, claim.sDiagCode[0], poa);
  loop.Write(principal);

  if (AdmittingDiagnosisRule(run)) {
    WriteHI(loop, CodeComposite{q.admitting, claim.sDiagCode[0]});
  } else {
    const std::string& payer = top.insurance.sPayerId();
    const bool noReason = (payer == "43324" || payer == "11315") && top.provider.sTaxonomy() == "251V00000X";
    if (!noReason) WriteHI(loop, CodeComposite{q.reasonForVisit, claim.sDiagCode[0]});
  }

  bool found;
  std::string causes = ClaimExtValue(run, "20024", &found);
  if (found) {
    std::vector<std::string> codes = SplitText(SquashDot(Trim(causes)), ",");
    if (codes.size() > 3) codes.resize(3);
    std::vector<CodeComposite> composites;
    for (const std::string& code : codes)
      if (!code.empty()) composites.push_back({"ABN", code});
    if (!codes[0].empty()) WriteHI(loop, composites);
  }

  // The other diagnoses (all but the principal) always fit in one HI segment.
  static_assert(std::tuple_size_v<decltype(claim.sDiagCode)> - 1 <= kPerSegment);
  if (!claim.sDiagCode[1].empty()) {
    Segment hi("HI");
    for (size_t k = 1; k < claim.sDiagCode.size(); ++k)
      if (!claim.sDiagCode[k].empty()) PutDiagnosis(hi, q.other, claim.sDiagCode[k], poa);
    loop.Write(hi);
  }
}

// The claim's condition codes, as one list: those of the extension data ("-"-separated), the
// Medicaid condition code of the bill instructions, and "A1" for a CHAP or EPSDT claim; each code
// once. The claim takes two HI segments of them at most: codes past the 24th are left out, and
// the log names them.
void WriteConditionCodes(LoopWriter& loop, RunState& run) {
  std::vector<std::string> codes = SplitText(ClaimExtValue(run, "20014"), "-");
  const std::string& instructions = run.g_LastGroup->charge.sBillInstructions();
  codes.push_back(std::string(Trim(CodeOfFirstToken(kMedicaidConditionTable, instructions))));
  if (Contains(instructions, "~CHAP") || Contains(instructions, "~EPSDT")) codes.push_back("A1");

  constexpr size_t kMostConditionCodes = 2 * kPerSegment;
  std::vector<CodeComposite> composites;
  std::vector<std::string_view> listed;
  std::string leftOut;
  for (const std::string& code : codes) {
    if (code.empty() || std::find(listed.begin(), listed.end(), code) != listed.end()) continue;
    listed.push_back(code);
    if (composites.size() < kMostConditionCodes) composites.push_back({"BG", code});
    else leftOut += " " + code;
  }
  if (!leftOut.empty())
    run.LogNotice("Claim " + run.LastTop.patient.sAccountNo() + ": condition codes past the 24th left out:" + leftOut);
  if (!composites.empty()) WriteHI(loop, composites);
}

// The principal procedure of an inpatient claim: line 1's procedure code and date.
void WritePrincipalProcedure(LoopWriter& loop, const RunState& run, const Qualifiers& q) {
  if (run.g_LastGroup->charge.sPOSCode() != "21") return;
  const DetailLine& line = run.DETAILArray[0];
  if (CleanElement(line.sProcedureCode).empty()) return;
  std::string date = line.sDate[0];
  WriteHI(loop, CodeComposite{q.principalProcedure, line.sProcedureCode, "D8", DateToCCYYMMDD(date)});
}

std::string OnsetOccurrenceCode(std::string_view onsetType) {
  static constexpr CodePair kOnsetCodes[] = {
      {"ACC", "01"}, {"EMP", "04"}, {"ILL", "11"}, {"LMP", "10"}, {"MTR", "02"},
  };
  for (const CodePair& pair : kOnsetCodes)
    if (pair.from == onsetType) return std::string(pair.to);
  return "11";
}

// Occurrence codes that an extension value dates: the extension code, the occurrence code, and
// the discipline the claim must have (nullptr: none).
struct DatedOccurrence {
  const char* extensionCode;
  const char* occurrenceCode;
  bool RunState::*discipline;
};

constexpr DatedOccurrence kDatedOccurrences[] = {
    {"10004", "28", nullptr},          {"10013", "29", nullptr},          {"10014", "17", nullptr},
    {"10012", "30", nullptr},          {"10000", "35", &RunState::HasPT}, {"10001", "44", &RunState::HasOT},
    {"10002", "45", &RunState::HasSP},
};

void WriteOccurrenceCodes(LoopWriter& loop, RunState& run, const std::string& medicareSecondary) {
  run.WriteLog("Filling sCode array");
  const ChargeRec& charge = run.g_LastGroup->charge;
  struct Occurrence {
    std::string code, date;
  };
  std::vector<Occurrence> occurrences;
  const std::string& onsetDate = charge.sField50();
  if (!onsetDate.empty()) occurrences.push_back({OnsetOccurrenceCode(charge.sOnset()), onsetDate});
  bool found;
  std::string value = ClaimExtValue(run, "10016", &found);
  if (found) occurrences.push_back({"02", value});
  if (medicareSecondary == "15" && !onsetDate.empty()) occurrences.push_back({"04", onsetDate});
  for (const DatedOccurrence& dated : kDatedOccurrences) {
    if (dated.discipline != nullptr && !(run.*dated.discipline)) continue;
    value = ClaimExtValue(run, dated.extensionCode, &found);
    if (found) occurrences.push_back({dated.occurrenceCode, value});
  }
  value = ClaimExtValue(run, "10005", &found);
  if (found) {
    if (run.HasOT) occurrences.push_back({"17", value});
    if (run.HasSP) occurrences.push_back({"30", value});
    if (run.HasPT || run.HasCardiac) occurrences.push_back({"29", value});
  }
  constexpr size_t kMostOccurrences = 9;
  if (occurrences.size() > kMostOccurrences) occurrences.resize(kMostOccurrences);

  run.WriteLog("Dumping out sCode array");
  std::vector<CodeComposite> composites;
  for (Occurrence& occurrence : occurrences)
    composites.push_back({"BH", occurrence.code, "D8", DateToCCYYMMDD(occurrence.date)});
  if (!composites.empty()) WriteHI(loop, composites);
}

// The value code of the first line that carries a second revenue code: that text is its amount.
void WriteSingleValueCode(LoopWriter& loop, const RunState& run) {
  for (int i = 0; i < LinesInUse(run); ++i) {
    const std::string& amount = run.DETAILArray[i].charge().sRevenueCode2();
    if (amount.empty()) continue;
    bool found;
    std::string code = ClaimExtValue(run, "20016", &found);
    WriteHI(loop, CodeComposite{"BE", found ? code : "24", "", "", std::string(Trim(amount))});
    return;
  }
}

// Therapy visit counts: the extension code and the value code, for the discipline the claim has.
struct VisitValue {
  const char* extensionCode;
  const char* valueCode;
  bool RunState::*discipline;
};

constexpr VisitValue kVisitValues[] = {
    {"30000", "50", &RunState::HasPT},
    {"30001", "51", &RunState::HasOT},
    {"30002", "52", &RunState::HasSP},
    {"30002", "52", &RunState::HasCardiac},
};

void WriteValueCodes(LoopWriter& loop, RunState& run, const std::string& medicareSecondary) {
  run.WriteLog("Filling s_aCode array");
  std::vector<CodeComposite> composites;
  for (const VisitValue& visit : kVisitValues) {
    if (!(run.*visit.discipline)) continue;
    bool found;
    std::string value = ClaimExtValue(run, visit.extensionCode, &found);
    if (found) composites.push_back({"BE", visit.valueCode, "", "", PlainNumberText(Val(value))});
  }
  if (!medicareSecondary.empty())
    composites.push_back(
        {"BE", medicareSecondary, "", "", run.mClaim.insurances.GetInsInfo(1)->curAmtPayerPaid.ToText()});
  constexpr size_t kMostValues = 10;
  if (composites.size() > kMostValues) composites.resize(kMostValues);
  run.WriteLog("Dumping s_aCode array");
  if (!composites.empty()) WriteHI(loop, composites);
}

}  // namespace

std::string MedicareSecondaryTypeCode(const RunState& run) {
  if (run.LastTop.insurance.sInsuranceType() != "MCR" || run.g_LastGroup->charge.sBilledInsSeq() == "1") return "";
  std::string code = CodeOfFirstToken(kMedicareSecondaryTable, run.mClaim.sBillInstructions);
  return code.empty() ? "47" : code;
}

int16_t WriteCodeLists(RunState& run) {
  const Qualifiers& q = run.g_LastGroup->charge.sDiagCodeSet() == "10" ? kIcd10 : kIcd9;
  const std::string medicareSecondary = MedicareSecondaryTypeCode(run);
  LoopWriter loop(run);
  WriteDiagnoses(loop, run, q);
  WriteConditionCodes(loop, run);
  WritePrincipalProcedure(loop, run, q);
  WriteOccurrenceCodes(loop, run, medicareSecondary);
  WriteSingleValueCode(loop, run);
  WriteValueCodes(loop, run, medicareSecondary);
  return loop.Status();
}

}  // namespace slv837i
