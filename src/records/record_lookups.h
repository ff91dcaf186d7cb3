// What the record parsers look up in the host's reference data: the practice's stored address,
// the alternate NPI of a practice, provider and insurance, the ICD-10 readiness date of an
// insurance, and the notes of the NPI-legacy load. The reference data of a run provides them.
#pragma once

#include <string>

#include "core/dates.h"
#include "records/practice_rec.h"

namespace slv837i {

class RecordLookups {
 public:
  virtual ~RecordLookups() = default;

  // Replaces the practice's name and address by the database's, keeping the record's own values
  // in slots 45 to 51. False on a database error; true when done or there was nothing to do.
  virtual bool FetchOriginalPracticeAddress(PracticeRec& practice) = 0;
  // The NPI configured for the combination, or "".
  virtual std::string FetchAlternatePracticeNPIFromDB(const std::string& practiceId, const std::string& providerId,
                                                      const std::string& insuranceId) = 0;
  // The date from which the insurance takes ICD-10 codes (1900-01-01 when every date does).
  virtual Date ICD10ReadyDate(const std::string& payorOrg, const std::string& insIHCode) = 0;
  // The notes of the NPI-legacy load not yet written to the log; taking them empties them.
  virtual std::string TakeNPILegacyNotes() = 0;
};

}  // namespace slv837i
