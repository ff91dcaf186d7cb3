// The line supplements of a charge: custom-form answers (6005), ambulance data (6050) and
// chiropractic data (6060).
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

using A = AmbulanceRec;

constexpr LayoutStep kAmbulanceLayout[] = {
    Copy(0, 21),
    Optional(22),
    Optional(23),
    Group(24, 35),
    Rule(CountryRule, A::sAddrACountry_slot),
    Rule(CountryRule, A::sAddrBCountry_slot),
};

constexpr LayoutStep kChiropractorLayout[] = {
    Copy(0, 17),
};

}  // namespace

std::span<const LayoutStep> AmbulanceLayout() { return kAmbulanceLayout; }

std::span<const LayoutStep> ChiropractorLayout() { return kChiropractorLayout; }

int16_t ParseCCFormRec(const ParseContext& context, const std::string& sRec, CCFormInfoArray& forms) {
  return GuardedParse(context, " ParseCCFormRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseCCFormRec()");
    const std::vector<std::string_view>& fields = context.fields;
    SplitRecord(context, sRec);
    if (fields.size() < 4) throw RunError::SubscriptOutOfRange();
    CCFormInfo answer;
    answer.sChargeCustomForm = fields[1];
    answer.sQuestionIDName = fields[2];
    answer.sAnswerValue = fields[3];
    answer.sQuestionNumber.clear();
    forms.AddTail(answer);
    return 0;
  });
}

int16_t ParseAmbulanceRec(const ParseContext& context, const std::string& sRec, AmbulanceRec& ambulance) {
  static constexpr RecordKind kind{"ParseAmbulanceRec()", " ParseAmbulanceRec() Error: ",
                                    kAmbulanceLayout, DealWithPunctuation_Ambulance};
  return ParseRecord(context, sRec, ambulance.Slots(), kind);
}

int16_t ParseChiropractorRec(const ParseContext& context, const std::string& sRec, ChiropractorRec& chiropractor) {
  static constexpr RecordKind kind{"ParseChiropractorRec()", " ParseChiropractorRec() Error: ",
                                    kChiropractorLayout, DealWithPunctuation_Chiropractor};
  return ParseRecord(context, sRec, chiropractor.Slots(), kind);
}

}  // namespace slv837i
