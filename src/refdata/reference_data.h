// The reference data of a run: the host database and the two date tables read from it when the
// host names the data source.
#pragma once

#include "records/record_lookups.h"
#include "refdata/host_database.h"
#include "refdata/icd10_readiness.h"
#include "refdata/npi_legacy.h"
#include "state/run_state.h"

namespace slv837i {

class ReferenceData : public RecordLookups {
 public:
  explicit ReferenceData(RunState& run) : database(run), npiLegacy(run), icd10(run) {}

  // Opens the database of run.gsConnectionString; once connected, loads the NPI-legacy table
  // (falling back to the configuration file in the component's directory) and the readiness table.
  void OpenHostDatabase();

  // The lookups of the record parsers.
  bool FetchOriginalPracticeAddress(PracticeRec& practice) override;
  std::string FetchAlternatePracticeNPIFromDB(const std::string& practiceId, const std::string& providerId,
                                              const std::string& insuranceId) override;
  Date ICD10ReadyDate(const std::string& payorOrg, const std::string& insIHCode) override;
  std::string TakeNPILegacyNotes() override;

  HostDatabase database;
  NPILegacyTable npiLegacy;
  ICD10ReadinessTable icd10;
};

}  // namespace slv837i
