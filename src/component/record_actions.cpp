// The record-type table: each type's parser and the cross-record corrections after it.
#include "component/record_actions.h"

#include <algorithm>
#include <cstdint>

#include "component/format_run.h"
#include "records/record_parsers.h"

namespace slv837i {

namespace {

int16_t Practice(FormatRun& f, const std::string& sRec) {
  return ParsePracticeRec(f.Context(), sRec, f.run.ThisTop.practice);
}

// Two identifier switches replace the submitter identifier by the clearinghouse's own.
int16_t Submitter(FormatRun& f, const std::string& sRec) {
  SubmitterRec& submitter = f.run.ThisTop.submitter;
  int16_t status = ParseSubmitterRec(f.Context(), sRec, submitter);
  if (submitter.sIdSwitch() == "P7") submitter.sSubmitterId() = "232231777";
  if (submitter.sIdSwitch() == "P8") submitter.sSubmitterId() = "232231888";
  return status;
}

int16_t BillingProvider(FormatRun& f, const std::string& sRec) {
  return ParseBProviderRec(f.Context(), sRec, f.run.ThisTop.provider);
}

// "Override NPI with legacy" of the provider grid drops the billing provider's NPI; that of the
// practice grid drops the practice's and the billing provider's.
int16_t Insurance(FormatRun& f, const std::string& sRec) {
  TopRecords& top = f.run.ThisTop;
  int16_t status = ParseInsuranceRec(f.Context(), sRec, top.insurance, top.practice, top.provider);
  if (top.insurance.sPrvGrid04().starts_with("Y")) top.provider.sNPI().clear();
  if (top.insurance.sPraGrid08().starts_with("Y")) {
    top.practice.sNPI().clear();
    top.provider.sNPI().clear();
  }
  return status;
}

int16_t CalcPref(FormatRun& f, const std::string& sRec) {
  return ParseCalcPrefRec(f.Context(), sRec, f.run.ThisTop.calcPref);
}

int16_t BreakPref(FormatRun& f, const std::string& sRec) {
  return ParseBreakPrefRec(f.Context(), sRec, f.run.ThisTop.breakPref);
}

int16_t Patient(FormatRun& f, const std::string& sRec) {
  return ParsePatientRec(f.Context(), sRec, f.run.ThisTop.patient);
}

int16_t Subscriber(FormatRun& f, const std::string& sRec) {
  return ParseSubscriberRec(f.Context(), sRec, f.run.ThisTop.subscriber);
}

template <int Type>
int16_t TopExtension(FormatRun& f, const std::string& sRec) {
  return ExtDataStruct(f.Context(), sRec, *f.run.ThisTop.ExtensionOfType(Type));
}

// A charge opens a new group.
int16_t Charge(FormatRun& f, const std::string& sRec) {
  ChargeGroup& group = *f.run.g_ThisGroup;
  EmptyThisGroup(group, f.run.diag.log);
  group.Touch(ChargeGroup::kCharge);
  return ParseChargeRec(f.Context(), sRec, group.charge, f.run.ThisTop.insurance,
                        FollowedMarker{group.bFollowed, group.sFollowedText});
}

template <int Type>
int16_t GroupExtension(FormatRun& f, const std::string& sRec) {
  ChargeGroup& group = *f.run.g_ThisGroup;
  ExtDataRec& ext = *group.ExtensionOfType(Type);
  group.Touch(ChargeGroup::kExt << (&ext - group.ext.data()));
  return ExtDataStruct(f.Context(), sRec, ext);
}

int16_t CustomForm(FormatRun& f, const std::string& sRec) {
  f.run.g_ThisGroup->Touch(ChargeGroup::kCCForms);
  return ParseCCFormRec(f.Context(), sRec, f.run.g_ThisGroup->ccForms);
}

int16_t Ambulance(FormatRun& f, const std::string& sRec) {
  f.run.g_ThisGroup->Touch(ChargeGroup::kAmbulance);
  return ParseAmbulanceRec(f.Context(), sRec, f.run.g_ThisGroup->ambulance);
}

int16_t Chiropractor(FormatRun& f, const std::string& sRec) {
  f.run.g_ThisGroup->Touch(ChargeGroup::kChiropractor);
  return ParseChiropractorRec(f.Context(), sRec, f.run.g_ThisGroup->chiropractor);
}

// The insurance whose practice grid value 08 ("Override NPI With Legacy?") applies: the one just
// received, else the one in force for the open claim.
const InsuranceRec* InsuranceForLegacyOverride(const RunState& run) {
  if (run.ThisTop.insurance.Received()) return &run.ThisTop.insurance;
  if (run.LastTop.insurance.Received()) return &run.LastTop.insurance;
  return nullptr;
}

int16_t ServicingProvider(FormatRun& f, const std::string& sRec) {
  SProviderRec& provider = f.run.g_ThisGroup->sProvider;
  f.run.g_ThisGroup->Touch(ChargeGroup::kSProvider);
  int16_t status = ParseSProviderRec(f.Context(), sRec, provider);
  const InsuranceRec* insurance = InsuranceForLegacyOverride(f.run);
  if (provider.sGrid04().starts_with("Y") || (insurance != nullptr && insurance->sPraGrid08().starts_with("Y")))
    provider.sNPI().clear();
  return status;
}

// The other provider and the other referral keep no middle name or suffix; grid value 02
// ("Override NPI with Legacy?") drops the NPI.
template <typename Record>
void DropNamePartsAndOverriddenNPI(Record& record) {
  record.sMiddleName().clear();
  record.sSuffix().clear();
  if (record.sGrid02().starts_with("Y")) record.sNPI().clear();
}

int16_t OtherProvider(FormatRun& f, const std::string& sRec) {
  OProviderRec& provider = f.run.g_ThisGroup->oProvider;
  f.run.g_ThisGroup->Touch(ChargeGroup::kOProvider);
  int16_t status = ParseOProviderRec(f.Context(), sRec, provider);
  DropNamePartsAndOverriddenNPI(provider);
  return status;
}

int16_t Referral(FormatRun& f, const std::string& sRec) {
  ReferralRec& referral = f.run.g_ThisGroup->referral;
  f.run.g_ThisGroup->Touch(ChargeGroup::kReferral);
  int16_t status = ParseReferralRec(f.Context(), sRec, referral);
  DropNamePartsAndOverriddenNPI(referral);
  return status;
}

int16_t OtherReferral(FormatRun& f, const std::string& sRec) {
  OReferralRec& referral = f.run.g_ThisGroup->oReferral;
  f.run.g_ThisGroup->Touch(ChargeGroup::kOReferral);
  int16_t status = ParseOReferralRec(f.Context(), sRec, referral);
  DropNamePartsAndOverriddenNPI(referral);
  return status;
}

// The calculation preference's facility use decides whether a facility record counts: "1" never,
// "2" not for places of service "11" and "12", anything else always.
bool FacilityIsUsed(const RunState& run) {
  const std::string& use = run.ThisTop.calcPref.sFacilityUse();
  const std::string& placeOfService = run.g_ThisGroup->charge.sPOSCode();
  if (use == "1") return false;
  if (use == "2") return placeOfService != "11" && placeOfService != "12";
  return true;
}

int16_t Facility(FormatRun& f, const std::string& sRec) {
  if (!FacilityIsUsed(f.run)) return 0;
  f.run.g_ThisGroup->Touch(ChargeGroup::kFacility);
  return ParseFacilityRec(f.Context(), sRec, f.run.g_ThisGroup->facility);
}

template <int Position>
int16_t OtherInsurance(FormatRun& f, const std::string& sRec) {
  ChargeGroup& group = *f.run.g_ThisGroup;
  group.Touch(ChargeGroup::kOInsurance << (Position - 1));
  return ParseOInsuranceRec(f.Context(), sRec, group.oInsurance[Position - 1],
                            FollowedMarker{group.bFollowed, group.sFollowedText}, group.charge);
}

int16_t AcceptSilently(FormatRun&, const std::string&) { return 0; }

int16_t CloseGroup(FormatRun& f, const std::string&) { return f.assembler.CloseChargeGroup(); }

constexpr RecordAction kRecordActions[] = {
    {"1000", Practice, true},
    {"1050", Submitter, true},
    {"2000", BillingProvider, true},
    {"3000", Insurance, true},
    {"3100", CalcPref, true},
    {"3101", BreakPref, true},
    {"4000", Patient, true},
    {"5000", Subscriber, true},
    {"5010", TopExtension<5010>, true},
    {"5012", TopExtension<5012>, true},
    {"5014", TopExtension<5014>, true},
    {"5016", TopExtension<5016>, true},
    {"5018", TopExtension<5018>, true},
    {"6000", Charge, true},
    {"6005", CustomForm, true},
    {"6010", GroupExtension<6010>, true},
    {"6012", GroupExtension<6012>, true},
    {"6014", GroupExtension<6014>, true},
    {"6016", GroupExtension<6016>, true},
    {"6018", GroupExtension<6018>, true},
    {"6020", GroupExtension<6020>, true},
    {"6022", GroupExtension<6022>, true},
    {"6024", GroupExtension<6024>, true},
    {"6026", GroupExtension<6026>, true},
    {"6028", GroupExtension<6028>, true},
    {"6050", Ambulance, true},
    {"6060", Chiropractor, true},
    {"6100", ServicingProvider, true},
    {"6110", OtherProvider, true},
    {"6120", Referral, true},
    {"6130", OtherReferral, true},
    {"6200", Facility, true},
    {"6310", OtherInsurance<1>, true},
    {"6320", OtherInsurance<2>, true},
    {"6330", OtherInsurance<3>, true},
    {"6340", AcceptSilently, false},
    {"6990", CloseGroup, false},
};

// A four-character type as one number that sorts as its text does.
constexpr uint32_t TypeKey(std::string_view type) {
  return static_cast<uint32_t>(static_cast<unsigned char>(type[0])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(type[1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(type[2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(type[3]));
}

// Every type has four characters, and the table is in ascending order of type: a binary search
// over the types as numbers finds a type.
static_assert(std::all_of(std::begin(kRecordActions), std::end(kRecordActions),
                          [](const RecordAction& action) { return action.type.size() == 4; }));
static_assert(std::is_sorted(std::begin(kRecordActions), std::end(kRecordActions),
                             [](const RecordAction& a, const RecordAction& b) { return a.type < b.type; }));

}  // namespace

const RecordAction* FindRecordAction(std::string_view recordType) {
  if (recordType.size() != 4) return nullptr;
  const uint32_t key = TypeKey(recordType);
  const auto found = std::lower_bound(std::begin(kRecordActions), std::end(kRecordActions), key,
                                      [](const RecordAction& action, uint32_t k) { return TypeKey(action.type) < k; });
  return found != std::end(kRecordActions) && TypeKey(found->type) == key ? found : nullptr;
}

}  // namespace slv837i
