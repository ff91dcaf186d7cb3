// The claim provider records of a charge: servicing provider (6100), other provider (6110),
// referral (6120), other referral (6130) and facility (6200). One design with different field
// positions, each described as a layout.
#include <array>

#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"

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
    Copy(0, 17), Optional(18), Group(19, 20), Rule(CountryRule, FA::sCountry_slot), Group(21, 30),
};

}  // namespace

std::span<const LayoutStep> SProviderLayout() { return kSProviderLayout; }

std::span<const LayoutStep> OProviderLayout() { return kOProviderLayout; }

std::span<const LayoutStep> ReferralLayout() { return kReferralLayout; }

std::span<const LayoutStep> FacilityLayout() { return kFacilityLayout; }

int16_t ParseSProviderRec(const ParseContext& context, const std::string& sRec, SProviderRec& provider) {
  static constexpr RecordKind kind{"ParseSProviderRec()",
                                   " ParseSProviderRec() Error: ",
                                   kSProviderLayout,
                                   DealWithPunctuation_SProvider,
                                   0,
                                   "=== Servicing Provider Grid Values ===",
                                   {{2, 28, 29, 30, 31, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}},
                                   SP::sNPI_slot};
  return ParseRecord(context, sRec, provider.Slots(), kind);
}

int16_t ParseOProviderRec(const ParseContext& context, const std::string& sRec, OProviderRec& provider) {
  static constexpr RecordKind kind{"ParseOProviderRec()",
                                   " ParseOProviderRec() Error: ",
                                   kOProviderLayout,
                                   DealWithPunctuation_OProvider,
                                   39,
                                   "=== OProvider Grid Values ===",
                                   {{2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}},
                                   0};
  return ParseRecord(context, sRec, provider.Slots(), kind);
}

int16_t ParseReferralRec(const ParseContext& context, const std::string& sRec, ReferralRec& referral) {
  static constexpr RecordKind kind{"ParseReferralRec()",
                                   " ParseReferralRec() Error: ",
                                   kReferralLayout,
                                   DealWithPunctuation_Referral,
                                   37,
                                   "=== Referral Grid Values ===",
                                   {{2, 32, 33, 34, 35, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}},
                                   0};
  return ParseRecord(context, sRec, referral.Slots(), kind);
}

int16_t ParseOReferralRec(const ParseContext& context, const std::string& sRec, OReferralRec& referral) {
  static constexpr RecordKind kind{"ParseOReferralRec()",
                                   " ParseOReferralRec()  Error: ",
                                   kOProviderLayout,
                                   DealWithPunctuation_OReferral,
                                   39,
                                   "=== OReferral Grid Values ===",
                                   {{2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}},
                                   0};
  return ParseRecord(context, sRec, referral.Slots(), kind);
}

int16_t ParseFacilityRec(const ParseContext& context, const std::string& sRec, FacilityRec& facility) {
  static constexpr RecordKind kind{"ParseFacilityRec()",
                                   " ParseFacilityRec() Error: ",
                                   kFacilityLayout,
                                   DealWithPunctuation_Facility,
                                   0,
                                   "=== Facility Grid Values ===",
                                   {{2, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}},
                                   FA::sNPI_slot};
  return ParseRecord(context, sRec, facility.Slots(), kind);
}

void ClearReferralStruct(ReferralRec& referral, LogFile& log) {
  referral.Clear();
  NoteReferralCleared(log);
}

void NoteReferralCleared(LogFile& log) { log.WriteLog(">> ClearReferralStruct()   Referral is now empty"); }

}  // namespace slv837i
