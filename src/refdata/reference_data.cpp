// Opening the host database and loading the date tables.
#include "refdata/reference_data.h"

#include "core/component_directory.h"

namespace slv837i {

void ReferenceData::OpenHostDatabase() {
  if (!database.OpenHostDatabase()) return;
  npiLegacy.LoadNPILegacyDates(database, ComponentDirectory());
  icd10.LoadInsReadinessTableArray(database);
}

}  // namespace slv837i
