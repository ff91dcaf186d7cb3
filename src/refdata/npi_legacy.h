// The NPI-legacy table: from which date a payer no longer takes legacy provider identifiers beside
// the NPI, by insurance, payer organisation, billing form or globally. Loaded from the host
// database or, when that gives nothing, from FERRO_CFG_NPICMS.DAT; FetchNPILegacyDates works out
// the dates of an insurance and the legacy-ID cut-off flag.
#pragma once

#include <string>
#include <vector>

#include "core/dates.h"
#include "refdata/host_database.h"
#include "state/run_state.h"

namespace slv837i {

class NPILegacyTable {
 public:
  static constexpr const char* kFileName = "FERRO_CFG_NPICMS.DAT";
  static constexpr Date kNotSet{1900, 1, 1};
  static constexpr Date kStandardDate{2008, 5, 23};

  struct Entry {
    std::string levelType;  // "00" global, "01" billing form, "02" payer organisation, "03" insurance
    std::string value;
    Date date;
  };

  explicit NPILegacyTable(RunState& run) : run_(run) {}

  // Empties the notes, loads the table from the database, and from the file in configFolder when
  // the database gave no entry.
  void LoadNPILegacyDates(HostDatabase& database, const std::string& configFolder);
  void FetchNPILegacyDates(const std::string& payorOrg, const std::string& insIHCode);

  const std::vector<Entry>& Entries() const { return entries_; }

  // Progress of the load, written into the log by the practice record.
  std::string notes;

  Date g_NPILegacy_StandardDate = kStandardDate;
  Date g_NPILegacy_BillFormDate = kNotSet;
  Date g_NPILegacy_PayorOrgDate = kNotSet;
  Date g_NPILegacy_InsuranceIHCodeDate = kNotSet;
  // FetchNPILegacyDates sets the run's legacy-ID cut-off flag, gbNPILegacyDatePassed.

 private:
  bool LoadFromDatabase(HostDatabase& database);
  void LoadFromFile(const std::string& path);

  RunState& run_;
  std::vector<Entry> entries_;
};

// One line of the configuration file: comma-separated items, text items optionally in double
// quotes. Empty when the line holds fewer than three items.
std::vector<std::string> SplitConfigLine(const std::string& line);

}  // namespace slv837i
