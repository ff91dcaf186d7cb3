// The subscriber record (type 5000). From field 45 on, field n goes to slot n + 1: slot 45 holds
// the country code the host may send with the state in field 38 ("NY~US").
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"

namespace slv837i {

namespace {

using S = SubscriberRec;

// Release code "3" or "2" marks a subscriber that is not a person (information released or not).
void ReleaseRule(const ParseContext&, std::span<std::string> slots, int release, int patientLoopFlag) {
  slots[patientLoopFlag] = "0";
  if (slots[release] == "3") {
    slots[release] = "1";
    slots[patientLoopFlag] = "1";
  } else if (slots[release] == "2") {
    slots[release] = "0";
    slots[patientLoopFlag] = "1";
  }
}

// "NY~US": the state before the "~", the country after it.
void StateSplitRule(const ParseContext&, std::span<std::string> slots, int state, int country) {
  const std::string field = slots[state];
  size_t tilde = field.find('~');
  if (tilde == std::string::npos) {
    slots[country].clear();
    return;
  }
  slots[state] = field.substr(0, tilde);
  slots[country] = field.substr(tilde + 1);
}

constexpr LayoutStep kSubscriberLayout[] = {
    Copy(0, 44),
    Rule(ReleaseRule, S::sReleaseInfo_slot, S::sPatientLoopFlag_slot),
    Rule(GenderRule, S::sGender_slot, S::sGenderText_slot),
    Rule(StateSplitRule, S::sState_slot, S::sCountry_slot),
    Copy(45, 64, 1),
    Group(65, 66, 1),
    Rule(CountryRule, S::sCountryA_slot),
    Rule(CountryRule, S::sCountryB_slot),
};

}  // namespace

std::span<const LayoutStep> SubscriberLayout() { return kSubscriberLayout; }

int16_t ParseSubscriberRec(const ParseContext& context, const std::string& sRec, SubscriberRec& subscriber) {
  static constexpr RecordKind kind{"ParseSubscriberRec()", " ParseSubscriber()  Error: ",
                                    kSubscriberLayout, DealWithPunctuation_Subscriber};
  return ParseRecord(context, sRec, subscriber.Slots(), kind);
}

}  // namespace slv837i
