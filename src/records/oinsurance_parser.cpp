// The other-insurance record (types 6310, 6320, 6330): a further payer of the charge. Input field
// n goes to position n up to 10 and to position n + 1 from 11 on; position 11 is derived from the
// release code.
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

using O = OInsuranceRec;

// Benefits assignment: "3" means yes, "2" no.
void AssignmentRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  if (slots[a] == "3") slots[a] = "1";
  else if (slots[a] == "2") slots[a] = "0";
}

// Release of information: "5" means yes and "4" no, both coded on a form (the derived flag).
void ReleaseRule(const ParseContext&, std::span<std::string> slots, int release, int form) {
  slots[form] = slots[release] == "4" || slots[release] == "5" ? "1" : "0";
  if (slots[release] == "5") slots[release] = "1";
  else if (slots[release] == "4") slots[release] = "0";
}

// The gender code alone: anything but "F" or "M" becomes "U".
void GenderCodeRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  if (slots[a] != "F" && slots[a] != "M") slots[a] = "U";
}

void AdjustmentCodesRule(const ParseContext& context, std::span<std::string> slots, int a, int) {
  NormalizeAdjCodes(slots[a], context.diag);
}

constexpr LayoutStep kOInsuranceLayout[] = {
    Copy(0, 10),
    Rule(AssignmentRule, O::sAssignBenefits_slot),
    Copy(11, 11, 1),
    Rule(ReleaseRule, O::sReleaseInfo_slot, O::sReleaseCodeForm_slot),
    Copy(12, 26, 1),
    Rule(GenderCodeRule, O::sGender_slot),
    Copy(27, 77, 1),
    Rule(AdjustmentCodesRule, O::sPaymentAdjCodes_slot),
    Rule(CountryRule, O::sCountryA_slot),
    Optional(78, "", 1),
    Rule(CountryRule, O::sCountryB_slot),
    Group(79, 88, 1),
};

}  // namespace

std::span<const LayoutStep> OInsuranceLayout() { return kOInsuranceLayout; }

int16_t ParseOInsuranceRec(const ParseContext& context, const std::string& sRec, OInsuranceRec& insurance,
                           FollowedMarker followed, const ChargeRec& charge) {
  return GuardedParse(context, " ParseOInsuranceRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseOInsuranceRec()");
    SplitAndApplyLayout(context, sRec, kOInsuranceLayout, insurance.Slots());
    if (insurance.sPayerId().empty()) insurance.sPayerId() = insurance.sAltPayerId();
    DealWithPunctuation_OInsurance(insurance.Slots());
    if (insurance.sInsuranceType() == "MCA") {
      followed.sFollowedText = charge.sRevenueCode2();
      followed.bFollowed = true;
      context.WriteLog("ParseOIns  This-followed is now True");
    }
    return 0;
  }, [&] { DealWithPunctuation_OInsurance(insurance.Slots()); });
}

}  // namespace slv837i
