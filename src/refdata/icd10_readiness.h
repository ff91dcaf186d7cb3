// The ICD-10 readiness table: from which service date a payer takes ICD-10 diagnosis codes, by
// insurance, payer organisation or globally, and the readiness date of the current insurance.
#pragma once

#include <string>
#include <vector>

#include "core/dates.h"
#include "refdata/host_database.h"
#include "state/run_state.h"

namespace slv837i {

class ICD10ReadinessTable {
 public:
  static constexpr Date kNotSet{1900, 1, 1};
  static constexpr Date kDefaultGlobalDate{2014, 10, 1};
  static constexpr Date kMissingTableDate{2017, 12, 31};

  struct Entry {
    std::string levelType;  // "1" global, "2" payer organisation, "3" insurance
    std::string levelCode;
    Date date;
  };

  explicit ICD10ReadinessTable(RunState& run) : run_(run) {}

  // Loads the table; its notes go into run.sICD10ReadinessNotes for the log header.
  bool LoadInsReadinessTableArray(HostDatabase& database);
  // Works out MostCurrent for an insurance; nothing changes while the table was never loaded.
  void FetchInsICD10ReadyDate(const std::string& payorOrg, const std::string& insIHCode);

  const std::vector<Entry>& Entries() const { return entries_; }

  // The readiness date of the current insurance; not set means every date counts as ready.
  Date MostCurrent = kNotSet;

 private:
  RunState& run_;
  std::vector<Entry> entries_;
  std::string rememberedInsurance_ = "?";
  bool loaded_ = false;
};

}  // namespace slv837i
