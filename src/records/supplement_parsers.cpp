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

int16_t ParseCCFormRec(const ParseContext& context, const std::string& sRec, CCFormInfoArray& forms) {
  return GuardedParse(context, " ParseCCFormRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseCCFormRec()");
    std::vector<std::string> fields;
    SplitFields(sRec, fields);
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
  return GuardedParse(context, " ParseAmbulanceRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseAmbulanceRec()");
    SplitAndApplyLayout(context, sRec, kAmbulanceLayout, ambulance.Slots());
    DealWithPunctuation_Ambulance(ambulance.Slots());
    return 0;
  });
}

int16_t ParseChiropractorRec(const ParseContext& context, const std::string& sRec, ChiropractorRec& chiropractor) {
  return GuardedParse(context, " ParseChiropractorRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseChiropractorRec()");
    SplitAndApplyLayout(context, sRec, kChiropractorLayout, chiropractor.Slots());
    DealWithPunctuation_Chiropractor(chiropractor.Slots());
    return 0;
  });
}

}  // namespace slv837i
