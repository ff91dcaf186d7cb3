// The claim provider records of a charge: servicing provider (6100), other provider (6110),
// referral (6120), other referral (6130) and facility (6200). One design with different field
// positions, each described as a layout.
#include <array>

#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

using SP = SProviderRec;
using OP = OProviderRec;
using RF = ReferralRec;
using FA = FacilityRec;

// The NPI start-date rule of the servicing provider and the facility runs after the grid log.
constexpr LayoutStep kSProviderLayout[] = {
    Copy(0, 31),
    Rule(GenderRule, SP::sGender_slot, SP::sGenderText_slot),
    Rule(EmptySlotRule, SP::sLegacyId_slot),
    Optional(32),
    Optional(33),
    Optional(34),
    Optional(35),
    Rule(CountryRule, SP::sCountry_slot),
    Group(36, 45),
};

// The other provider's layout, also that of the other referral.
constexpr LayoutStep kOProviderLayout[] = {
    Copy(0, 39),
    Rule(GenderRule, OP::sGender_slot, OP::sGenderText_slot),
    Rule(EmptySlotRule, OP::sLegacyId_slot),
    Optional(40),
    Optional(41),
    Rule(NPIStartRule, OP::sNPI_slot),
    Group(42, 44),
    Optional(45),
    Rule(CountryRule, OP::sCountry_slot),
    Group(46, 55),
};

constexpr LayoutStep kReferralLayout[] = {
    Copy(0, 37),
    Rule(GenderRule, RF::sGender_slot, RF::sGenderText_slot),
    Rule(EmptySlotRule, RF::sLegacyId_slot),
    Optional(38),
    Optional(39),
    Rule(NPIStartRule, RF::sNPI_slot),
    Group(40, 42),
    Optional(43),
    Rule(CountryRule, RF::sCountry_slot),
    Group(44, 53),
};

constexpr LayoutStep kFacilityLayout[] = {
    Copy(0, 17),
    Optional(18),
    Group(19, 20),
    Rule(CountryRule, FA::sCountry_slot),
    Group(21, 30),
};

// How one person or facility record is read.
struct ProviderRecordKind {
  const char* logName;
  const char* errorMarker;
  std::span<const LayoutStep> layout;
  int gateField;  // 0: no gate
  const char* gridTitle;
  std::array<int, 15> gridSlots;
  int npiSlotAfterGrid;  // 0: the layout applies the NPI start date itself
  void (*punctuation)(std::span<std::string>);
};

int16_t ParseProviderRecord(const ParseContext& context, const std::string& sRec, std::span<std::string> slots,
                            const ProviderRecordKind& kind) {
  return GuardedParse(context, kind.errorMarker, [&]() -> int16_t {
    context.WriteLog(kind.logName);
    std::vector<std::string> fields;
    SplitFields(sRec, fields);
    if (kind.gateField != 0) {
      if (static_cast<size_t>(kind.gateField) >= fields.size()) throw RunError::SubscriptOutOfRange();
      if (fields[kind.gateField] != "1") return 0;
    }
    ApplyLayout(context, kind.layout, fields, slots);
    LogGridHeading(context, kind.gridTitle);
    LogGridValues(context, "Field ", slots, kind.gridSlots);
    context.WriteLog("");
    if (kind.npiSlotAfterGrid != 0) NPIStartRule(context, slots, kind.npiSlotAfterGrid, 0);
    kind.punctuation(slots);
    return 0;
  });
}

}  // namespace

int16_t ParseSProviderRec(const ParseContext& context, const std::string& sRec, SProviderRec& provider) {
  static constexpr ProviderRecordKind kind{
      "ParseSProviderRec()", " ParseSProviderRec() Error: ", kSProviderLayout, 0,
      "=== Servicing Provider Grid Values ===", {{2, 28, 29, 30, 31, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}},
      SP::sNPI_slot, DealWithPunctuation_SProvider};
  return ParseProviderRecord(context, sRec, provider.Slots(), kind);
}

int16_t ParseOProviderRec(const ParseContext& context, const std::string& sRec, OProviderRec& provider) {
  static constexpr ProviderRecordKind kind{
      "ParseOProviderRec()", " ParseOProviderRec() Error: ", kOProviderLayout, 39,
      "=== OProvider Grid Values ===", {{2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}},
      0, DealWithPunctuation_OProvider};
  return ParseProviderRecord(context, sRec, provider.Slots(), kind);
}

int16_t ParseReferralRec(const ParseContext& context, const std::string& sRec, ReferralRec& referral) {
  static constexpr ProviderRecordKind kind{
      "ParseReferralRec()", " ParseReferralRec() Error: ", kReferralLayout, 37,
      "=== Referral Grid Values ===", {{2, 32, 33, 34, 35, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}},
      0, DealWithPunctuation_Referral};
  return ParseProviderRecord(context, sRec, referral.Slots(), kind);
}

int16_t ParseOReferralRec(const ParseContext& context, const std::string& sRec, OReferralRec& referral) {
  static constexpr ProviderRecordKind kind{
      "ParseOReferralRec()", " ParseOReferralRec()  Error: ", kOProviderLayout, 39,
      "=== OReferral Grid Values ===", {{2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}},
      0, DealWithPunctuation_OReferral};
  return ParseProviderRecord(context, sRec, referral.Slots(), kind);
}

int16_t ParseFacilityRec(const ParseContext& context, const std::string& sRec, FacilityRec& facility) {
  static constexpr ProviderRecordKind kind{
      "ParseFacilityRec()", " ParseFacilityRec() Error: ", kFacilityLayout, 0,
      "=== Facility Grid Values ===", {{2, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
      FA::sNPI_slot, DealWithPunctuation_Facility};
  return ParseProviderRecord(context, sRec, facility.Slots(), kind);
}

void ClearReferralStruct(ReferralRec& referral, LogFile& log) {
  referral.Clear();
  if (log.giLogLevel > 1) log.WriteLog(">> ClearReferralStruct()   Referral is now empty");
}

}  // namespace slv837i
