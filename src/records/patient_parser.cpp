// The patient record (type 4000).
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"

namespace slv837i {

namespace {

using P = PatientRec;

constexpr LayoutStep kPatientLayout[] = {
    Copy(0, 49),
    Rule(GenderRule, P::sGender_slot, P::sGenderText_slot),
    Optional(50),
    Group(51, 52),
    Rule(CountryRule, P::sCountry_slot),
    Rule(CountryRule, P::sCountry2_slot),
    Rule(EmptySlotRule, P::sField53_slot),
};

}  // namespace

std::span<const LayoutStep> PatientLayout() { return kPatientLayout; }

int16_t ParsePatientRec(const ParseContext& context, const std::string& sRec, PatientRec& patient) {
  static constexpr RecordKind kind{"ParsePatientRec()", " ParsePatientRec()  Error: ",
                                    kPatientLayout, DealWithPunctuation_Patient};
  return ParseRecord(context, sRec, patient.Slots(), kind);
}

}  // namespace slv837i
