// Finding extension slots by record type, and emptying a charge group.
#include "state/record_sets.h"

#include "records/record_parsers.h"

namespace slv837i {

ExtDataRec* TopRecords::ExtensionOfType(int recordType) {
  if (recordType < 5010 || recordType > 5018 || recordType % 2 != 0) return nullptr;
  return &ext[(recordType - 5010) / 2];
}

ExtDataRec* ChargeGroup::ExtensionOfType(int recordType) {
  if (recordType % 2 != 0) return nullptr;
  if (recordType >= 6020 && recordType <= 6028) return &ext[(recordType - 6020) / 2];
  if (recordType >= 6010 && recordType <= 6018) return &ext[5 + (recordType - 6010) / 2];
  return nullptr;
}

void EmptyThisGroup(ChargeGroup& group, LogFile& log) {
  log.WriteLog("EmptyThisGroup()");
  ClearChargeGroup(group, log);
}

void ClearChargeGroup(ChargeGroup& group, LogFile& log) {
  using G = ChargeGroup;
  auto clear = [&group](uint32_t member, auto& record) {
    if (group.Touched(member)) record.Clear();
  };
  clear(G::kCharge, group.charge);
  for (size_t i = 0; i < group.ext.size(); ++i) clear(G::kExt << i, group.ext[i]);
  clear(G::kAmbulance, group.ambulance);
  clear(G::kChiropractor, group.chiropractor);
  clear(G::kSProvider, group.sProvider);
  clear(G::kOProvider, group.oProvider);
  if (group.Touched(G::kReferral)) ClearReferralStruct(group.referral, log);
  else NoteReferralCleared(log);
  clear(G::kOReferral, group.oReferral);
  clear(G::kFacility, group.facility);
  for (size_t i = 0; i < group.oInsurance.size(); ++i) clear(G::kOInsurance << i, group.oInsurance[i]);
  if (group.Touched(G::kCCForms)) group.ccForms.Empty_Me();
  group.touched = 0;
}

}  // namespace slv837i
