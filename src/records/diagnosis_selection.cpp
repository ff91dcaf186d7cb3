// Choosing a charge's diagnoses: the ICD-9 diagnoses are closed up, then the code set is the one
// whose codes are present, or, when both or neither are, the one the payer takes on the service
// date (its ICD-10 readiness date).
#include "records/record_parsers.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

// ICD-9 diagnosis k (1 to 5): three fields from slot 27 + 3(k-1), and one field at slot 111 + k.
std::array<int, 4> Icd9Slots(int k) { return {27 + 3 * (k - 1), 28 + 3 * (k - 1), 29 + 3 * (k - 1), 111 + k}; }

void CloseIcd9Gaps(ChargeRec& charge) {
  for (bool moved = true; moved;) {
    moved = false;
    for (int k = 1; k <= 4; ++k) {
      std::array<int, 4> here = Icd9Slots(k), next = Icd9Slots(k + 1);
      if (charge.slot[next[0]].empty() || !charge.slot[here[0]].empty()) continue;
      for (size_t i = 0; i < here.size(); ++i) {
        charge.slot[here[i]] = charge.slot[next[i]];
        charge.slot[next[i]].clear();
      }
      moved = true;
    }
  }
}

// The ICD-9 codes stand in slots 28, 31, 34, 37, 40 (each followed by its companion value), the
// ICD-10 codes in slots 132, 134, 136, 138, 140.
struct CodeSlots {
  int first;
  int step;
};
constexpr CodeSlots kIcd9Codes{28, 3};
constexpr CodeSlots kIcd10Codes{132, 2};

std::string JoinedCodes(const ChargeRec& charge, CodeSlots codes) {
  std::string joined;
  for (int k = 0; k < 5; ++k) joined += Trim(charge.slot[codes.first + codes.step * k]);
  return joined;
}

}  // namespace

void SelectDiagnosisCodeSet(const ParseContext& context, ChargeRec& charge, const InsuranceRec& insurance) {
  CloseIcd9Gaps(charge);
  const std::string icd9 = JoinedCodes(charge, kIcd9Codes);
  const std::string icd10 = JoinedCodes(charge, kIcd10Codes);

  if (!icd9.empty() && icd10.empty()) {
    charge.sDiagCodeSet() = "9";
    context.WriteLog(">> Diags:  Didn't Have ICD10s");
  } else if (icd9.empty() && !icd10.empty()) {
    charge.sDiagCodeSet() = "10";
    context.WriteLog(">> Diags:  Diags:  Didn't Have ICD9s");
  } else {
    Date ready = context.lookups.ICD10ReadyDate(insurance.sAltPayerId(), insurance.sInsuranceId());
    // A service date that is no date is not on or after the readiness date.
    auto serviceDate = ParseMonthDayYear(charge.sServiceDate());
    if (!serviceDate)
      context.WriteLog(">> Diags:  Service date '" + charge.sServiceDate() + "' is not a date, using ICD9");
    charge.sDiagCodeSet() = serviceDate && *serviceDate >= ready ? "10" : "9";
  }

  const bool icd10Set = charge.sDiagCodeSet() == "10";
  const CodeSlots codes = icd10Set ? kIcd10Codes : kIcd9Codes;
  for (int k = 0; k < 5; ++k) {
    charge.slot[158 + 2 * k] = charge.slot[codes.first + codes.step * k];
    charge.slot[159 + 2 * k] = charge.slot[codes.first + codes.step * k + 1];
  }
  charge.sDiag6() = icd10Set ? charge.slot[142] : "";
}

}  // namespace slv837i
