// Loading the ICD-10 readiness table and working out an insurance's readiness date.
#include "records/text_helpers.h"
#include "refdata/icd10_readiness.h"

#include <algorithm>
#include <cctype>

namespace slv837i {

namespace {


}  // namespace

bool ICD10ReadinessTable::LoadInsReadinessTableArray(HostDatabase& database) {
  std::string& notes = run_.sICD10ReadinessNotes;
  entries_.clear();
  loaded_ = true;
  try {
    if (database.DoesTableExistInSchema("InsuranceReadiness")) {
      notes = "InsuranceReadiness table is in the db schema\n";
      // The table lives in the "dbo" schema where the DBMS has one, else in the default schema.
      std::string prefix;
      if (database.SchemaOfTable("InsuranceReadiness").value_or("") == "dbo")
        prefix = database.Quote() + "dbo" + database.Quote() + ".";
      OdbcStatement statement = database.NewStatement();
      statement.Execute("SELECT InsuranceLevelTypeID, LevelCode, ICD10ReadinessDate FROM " + prefix +
                        "InsuranceReadiness Order by InsuranceLevelTypeID, LevelCode ");
      while (statement.Fetch()) {
        auto date = ParseMonthDayYear(statement.Text("ICD10ReadinessDate"));
        if (!date) throw RunError::TypeMismatch();
        entries_.push_back(Entry{UpperCase(statement.Text("InsuranceLevelTypeID")), UpperCase(statement.Text("LevelCode")), *date});
        if (entries_.size() == 1)
          notes = ">> Global ICD10 Readiness Date figured is: " + FormatShortDate(*date) + "\n";
      }
    } else {
      notes = "InsuranceReadiness table is not in db schema yet. Defaulting icd10 global date to 12-31-2017\n";
      entries_.push_back(Entry{"1", "SYSTEM", kMissingTableDate});
    }
  } catch (...) {
    run_.diag.ReportError(" LoadInsReadinessTableArray  Error:", AsRunError(std::current_exception()));
  }
  rememberedInsurance_ = "?";
  return true;
}

void ICD10ReadinessTable::FetchInsICD10ReadyDate(const std::string& payorOrg, const std::string& insIHCode) {
  if (!loaded_) return;  // without a database every date counts as ready
  try {
    if (insIHCode == rememberedInsurance_) {
      run_.WriteLog("ICD10 lookup: (same insurance as last charge)");
      return;
    }
    rememberedInsurance_ = insIHCode;
    MostCurrent = kNotSet;
    Date standard = kDefaultGlobalDate;
    Date payer = kNotSet;
    for (const Entry& entry : entries_) {
      if (entry.levelType.empty()) break;
      if (entry.levelType == "1") {
        standard = entry.date;
      } else if (entry.levelType == "2" && payorOrg.compare(0, entry.levelCode.size(), entry.levelCode) == 0) {
        payer = entry.date;
      } else if (entry.levelType == "3" && entry.levelCode == insIHCode) {
        MostCurrent = entry.date;
        break;
      }
    }
    run_.WriteLog("PayorOrg, InsIHCode: " + payorOrg + "," + insIHCode);
    run_.WriteLog(" >> ICD10 Readiness Dates   ICD10Ready_StandardDate: " + FormatShortDate(standard));
    run_.WriteLog(" >> ICD10 Readiness Dates   ICD10Ready_PayorOrgDate: " + FormatShortDate(payer));
    run_.WriteLog(" >> ICD10 Readiness Dates   g_ICD10Ready_InsIHCodeDate: " + FormatShortDate(MostCurrent));
    if (MostCurrent == kNotSet) {
      if (payer != kNotSet) {
        MostCurrent = payer;
        run_.WriteLog("got ICD10 readydate from PayorOrg record");
      } else {
        MostCurrent = standard;
        run_.WriteLog("got ICD10 readydate from global icd10 date");
      }
    }
    run_.WriteLog(">> MostCurrent_ICD10 Readiness Date figured is: " + FormatShortDate(MostCurrent));
  } catch (...) {
    run_.diag.ReportErrorWithBox(" FetchInsICD10ReadyDate  Error:", AsRunError(std::current_exception()));
  }
}

}  // namespace slv837i
