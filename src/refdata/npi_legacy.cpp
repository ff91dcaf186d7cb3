// Loading the NPI-legacy table and working out an insurance's legacy dates.
#include "records/text_helpers.h"
#include "refdata/npi_legacy.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "core/number_text.h"

namespace slv837i {

namespace {


Date DateOf(const std::string& text) {
  auto date = ParseMonthDayYear(text);
  if (!date) throw RunError::TypeMismatch();
  return *date;
}

std::string TrimItem(std::string item) {
  size_t start = item.find_first_not_of(" \t");
  size_t end = item.find_last_not_of(" \t\r");
  item = start == std::string::npos ? "" : item.substr(start, end - start + 1);
  if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
  return item;
}

}  // namespace

std::vector<std::string> SplitConfigLine(const std::string& line) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;
  for (char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      items.push_back(TrimItem(item));
      item.clear();
    } else {
      item += c;
    }
  }
  items.push_back(TrimItem(item));
  if (items.size() < 3) items.clear();
  return items;
}

void NPILegacyTable::LoadNPILegacyDates(HostDatabase& database, const std::string& configFolder) {
  notes.clear();
  entries_.clear();
  auto load = [this](auto step) {
    try {
      step();
    } catch (...) {
      run_.diag.ReportErrorWithBox(" LoadNPILegacyDateArray  Error:", AsRunError(std::current_exception()));
    }
  };
  load([&] { LoadFromDatabase(database); });
  if (entries_.empty()) load([&] { LoadFromFile(configFolder + "/" + kFileName); });
}

bool NPILegacyTable::LoadFromDatabase(HostDatabase& database) {
  notes += "\n** Opening NPILegacy From DB\n";
  OdbcStatement statement = database.NewStatement();
  statement.Execute("SELECT NPILEG_Type, NPILEG_Value, NPILEG_Date FROM " + database.TablePrefix() +
                    "Ferro_NpiLegacy Order by NPILEG_Type, NPILEG_Value ");
  while (statement.Fetch()) {
    Entry entry{UpperCase(statement.Text("NPILEG_Type")), UpperCase(statement.Text("NPILEG_Value")), kNotSet};
    entry.date = DateOf(statement.Text("NPILEG_Date"));
    entries_.push_back(std::move(entry));
  }
  notes += "  RecordCount = " + SignedText(static_cast<int64_t>(entries_.size()));
  return !entries_.empty();
}

void NPILegacyTable::LoadFromFile(const std::string& path) {
  notes += "\n** Opening NPIlegacy_File: " + path + "\n";
  std::ifstream in(path);
  if (!in) throw RunError::FileNotFound();
  std::string line;
  while (std::getline(in, line)) {
    std::vector<std::string> items = SplitConfigLine(line);
    if (items.empty()) continue;
    entries_.push_back(Entry{items[0], UpperCase(items[1]), DateOf(items[2])});
  }
  notes += "  RecordCount = " + SignedText(static_cast<int64_t>(entries_.size())) + "\n";
}

void NPILegacyTable::FetchNPILegacyDates(const std::string& payorOrg, const std::string& insIHCode) {
  try {
    g_NPILegacy_StandardDate = kStandardDate;
    g_NPILegacy_BillFormDate = kNotSet;
    g_NPILegacy_PayorOrgDate = kNotSet;
    g_NPILegacy_InsuranceIHCodeDate = kNotSet;
    for (const Entry& entry : entries_) {
      if (entry.levelType.empty()) break;
      if (entry.levelType == "00") {
        g_NPILegacy_StandardDate = entry.date;
      } else if (entry.levelType == "01" && entry.value == run_.gsFormatName) {
        g_NPILegacy_BillFormDate = entry.date;
      } else if (entry.levelType == "02" && payorOrg.compare(0, entry.value.size(), entry.value) == 0) {
        g_NPILegacy_PayorOrgDate = entry.date;
      } else if (entry.levelType == "03" && entry.value == insIHCode) {
        g_NPILegacy_InsuranceIHCodeDate = entry.date;
        break;
      }
    }
    run_.WriteLog("PayorOrg,InsIHCode,StopDt: " + payorOrg + "," + insIHCode + "," +
                  FormatShortDate(g_NPILegacy_BillFormDate));
    run_.WriteLog(" >> NPI DATES   g_NPILegacy_InsuranceIHCodeDate: " + FormatShortDate(g_NPILegacy_InsuranceIHCodeDate));
    run_.WriteLog(" >> NPI DATES   g_NPILegacy_PayorOrgDate: " + FormatShortDate(g_NPILegacy_PayorOrgDate));
    run_.WriteLog(" >> NPI DATES   g_NPILegacy_BillFormDate: " + FormatShortDate(g_NPILegacy_BillFormDate));
    run_.WriteLog(" >> NPI DATES   g_NPILegacy_StandardDate: " + FormatShortDate(g_NPILegacy_StandardDate));

    struct Level {
      const char* name;
      Date date;
    };
    const Level levels[] = {{"InsuranceIHCodeDate", g_NPILegacy_InsuranceIHCodeDate},
                            {"PayorOrgDate", g_NPILegacy_PayorOrgDate},
                            {"BillFormDate", g_NPILegacy_BillFormDate},
                            {"StandardDate", g_NPILegacy_StandardDate}};
    const Level* chosen = &levels[3];
    for (const Level& level : levels) {
      if (level.date != kNotSet) {
        chosen = &level;
        break;
      }
    }
    run_.gbNPILegacyDatePassed = chosen->date <= run_.clock.Today();
    run_.WriteLog(std::string(">> NPILegacyDate Bailing on ") + chosen->name + "  datepassed = " +
                  BoolText(run_.gbNPILegacyDatePassed));
  } catch (...) {
    run_.diag.ReportErrorWithBox(" FetchNPILegacyDates  Error:", AsRunError(std::current_exception()));
  }
}

}  // namespace slv837i
