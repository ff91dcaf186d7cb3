// The billing-provider record (type 2000).
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

using B = BProviderRec;

constexpr LayoutStep kBProviderLayout[] = {
    Copy(0, 32),
    Rule(GenderRule, B::sGender_slot, B::sGenderText_slot),
    Rule(EmptySlotRule, B::sLegacyId_slot),
    Rule(NPIStartRule, B::sNPI_slot),
    Optional(33),
    Optional(34),
    Optional(35),
    Rule(CountryRule, B::sCountry_slot),
    Group(36, 43),  // group B
    Rule(CountryRule, B::sPayToCountry_slot),
    Group(44, 53),  // group C
};

}  // namespace

std::span<const LayoutStep> BProviderLayout() { return kBProviderLayout; }

int16_t ParseBProviderRec(const ParseContext& context, const std::string& sRec, BProviderRec& provider) {
  return GuardedParse(context, " ParseBProviderRec()   Error: ", [&]() -> int16_t {
    context.WriteLog("ParseBProviderRec()");
    SplitAndApplyLayout(context, sRec, kBProviderLayout, provider.Slots());
    provider.sNPIFromRecord = provider.sNPI();

    LogGridHeading(context, "=== Billing Provider Grid Values ===");
    LogGridValues(context, "Field ", provider.slot, {28, 29, 30, 31, 32, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53});
    context.WriteLog("");

    SplitAtSlashRule(context, provider.Slots(), B::sGrid01_slot, B::sGrid01Second_slot);
    DealWithPunctuation_BProvider(provider.Slots());
    return 0;
  }, [&] { DealWithPunctuation_BProvider(provider.Slots()); });
}

}  // namespace slv837i
