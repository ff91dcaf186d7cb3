// Opening the host database and loading the date tables.
#include "refdata/reference_data.h"

#include <utility>

#include "core/component_directory.h"

namespace slv837i {

void ReferenceData::OpenHostDatabase() {
  if (!database.OpenHostDatabase()) return;
  npiLegacy.LoadNPILegacyDates(database, ComponentDirectory());
  icd10.LoadInsReadinessTableArray(database);
}

bool ReferenceData::FetchOriginalPracticeAddress(PracticeRec& practice) {
  return database.FetchOriginalPracticeAddress(practice);
}

std::string ReferenceData::FetchAlternatePracticeNPIFromDB(const std::string& practiceId,
                                                           const std::string& providerId,
                                                           const std::string& insuranceId) {
  return database.FetchAlternatePracticeNPIFromDB(practiceId, providerId, insuranceId);
}

Date ReferenceData::ICD10ReadyDate(const std::string& payorOrg, const std::string& insIHCode) {
  icd10.FetchInsICD10ReadyDate(payorOrg, insIHCode);
  return icd10.MostCurrent;
}

std::string ReferenceData::TakeNPILegacyNotes() { return std::exchange(npiLegacy.notes, std::string()); }

}  // namespace slv837i
