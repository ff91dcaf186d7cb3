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
  group.charge.Clear();
  for (ExtDataRec& ext : group.ext) ext.Clear();
  group.ambulance.Clear();
  group.chiropractor.Clear();
  group.sProvider.Clear();
  group.oProvider.Clear();
  ClearReferralStruct(group.referral, log);
  group.oReferral.Clear();
  group.facility.Clear();
  for (OInsuranceRec& insurance : group.oInsurance) insurance.Clear();
  group.ccForms.Empty_Me();
}

}  // namespace slv837i
