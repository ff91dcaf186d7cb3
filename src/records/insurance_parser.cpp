// The insurance record (type 3000): layout, the three grids, the payer identifier fallback, the
// practice NPI for this payer, and the payer flags.
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

using I = InsuranceRec;

constexpr LayoutStep kInsuranceLayout[] = {
    Copy(0, 32),
    Group(33, 34),  // group A
    Optional(35),
    Optional(36),
    Optional(37),
    Rule(CountryRule, I::sCountry_slot),
    Group(38, 67),  // group B
};

}  // namespace

std::span<const LayoutStep> InsuranceLayout() { return kInsuranceLayout; }

void SetPayerFlags(InsuranceRec& insurance) {
  for (const PayerFlagCodes& entry : kPayerFlagCodes) insurance.*entry.flag = entry.Matches(insurance.sPayerId());
}

int16_t ParseInsuranceRec(const ParseContext& context, const std::string& sRec, InsuranceRec& insurance,
                          PracticeRec& practice, const BProviderRec& provider) {
  return GuardedParse(context, " ParseInsuranceRec()   Error: ", [&]() -> int16_t {
    context.WriteLog("ParseInsuranceRec()");
    SplitAndApplyLayout(context, sRec, kInsuranceLayout, insurance.Slots());

    LogGridHeading(context, "=== Billing Insurance Grid Values ===");
    LogGridValues(context, "Ins Field ", insurance.slot, {2, 21, 22, 23, 24, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    LogGridValues(context, "Pra Field ", insurance.slot, {17, 25, 26, 27, 28, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57});
    LogGridValues(context, "Prv Field ", insurance.slot, {18, 29, 30, 31, 32, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67});
    context.WriteLog("");

    SplitAtSlashRule(context, insurance.Slots(), I::sPrvGrid01_slot, I::sPrvGrid01Second_slot);
    if (insurance.sPayerId().empty()) insurance.sPayerId() = insurance.sAltPayerId();
    DealWithPunctuation_Insurance(insurance.Slots());

    practice.sNPI() = context.lookups.FetchAlternatePracticeNPIFromDB(practice.sPracticeId(), provider.sProviderId(),
                                                                      insurance.sInsuranceId());
    if (practice.sNPI().empty()) practice.sNPI() = practice.sNPIFromRecord();

    SetPayerFlags(insurance);
    return 0;
  }, [&] { DealWithPunctuation_Insurance(insurance.Slots()); });
}

}  // namespace slv837i
