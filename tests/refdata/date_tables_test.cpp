// The NPI-legacy and ICD-10 readiness tables read from the real test databases (and the NPI
// configuration file when the database table is empty), and the dates worked out from them.
#include <fstream>

#include "refdata/npi_legacy.h"
#include "refdata/icd10_readiness.h"
#include "refdata/test_database.h"

namespace slv837i {
namespace {

using testing::DatabaseTest;

// One table row as three strings; the readiness helpers reuse it, so there `type` carries the
// readiness codes "1" to "3".
struct LegacyRow {
  std::string type, value, date;
};

class DateTablesTest : public DatabaseTest {
 protected:
  // The renamed table must come back before SetReadinessRows, whose DELETE and INSERT name
  // InsuranceReadiness and would fail while it is hidden; the base TearDown runs last, after the
  // rows are in place.
  void TearDown() override {
    // Back to the sample rows.
    if (readinessAway) Exec("ALTER TABLE InsuranceReadiness_away RENAME TO InsuranceReadiness");
    readinessAway = false;
    SetLegacyRows({{"00", "", "2008-05-23"},
                   {"01", "NEIC_I5", "2008-05-23"},
                   {"02", "SKNY0", "2009-01-01"},
                   {"03", "INS900", "2099-12-31"}});
    SetReadinessRows({{"1", "SYSTEM", "2015-10-01"}, {"2", "SKNY0", "2016-01-01"}, {"3", "INS009", "2016-07-01"}});
    DatabaseTest::TearDown();
  }
  void SetLegacyRows(const std::vector<LegacyRow>& rows) {
    // Clearing first makes the given rows the only ones, so an empty vector leaves the table
    // empty, which the configuration-file fallback tests depend on.
    Exec("DELETE FROM " + Host("Ferro_NpiLegacy"));
    for (const LegacyRow& r : rows)
      Exec("INSERT INTO " + Host("Ferro_NpiLegacy") + " VALUES (?, ?, ?)", {r.type, r.value, r.date});
  }
  void SetReadinessRows(const std::vector<LegacyRow>& rows) {
    Exec("DELETE FROM InsuranceReadiness");
    for (const LegacyRow& r : rows) Exec("INSERT INTO InsuranceReadiness VALUES (?, ?, ?)", {r.type, r.value, r.date});
  }
  // Renaming makes the table look absent to the loader; the flag tells TearDown to rename it back.
  void HideReadinessTable() {
    Exec("ALTER TABLE InsuranceReadiness RENAME TO InsuranceReadiness_away");
    readinessAway = true;
  }
  bool readinessAway = false;
};
SLV837I_ON_BOTH_DATABASES(DateTablesTest);

// Code "00" feeds the standard date, "01" the bill-form date, "02" a payer prefix and "03" an
// insurance code, as the expected log block shows.
TEST_P(DateTablesTest, LegacyDatesByPrecedence) {
  SetLegacyRows({{"00", "", "2008-05-23"},
                 {"01", "neic_i5", "2010-02-01"},
                 {"02", "SK", "2027-03-01"},
                 {"03", "INS7", "2028-04-01"},
                 {"03", "INS8", "2026-12-01"}});
  // Rows must be written before ConnectRun, since the dates are read from the table then.
  ConnectRun();
  struct Case {
    std::string payer, insurance;
    Date insuranceDate, payerDate;
    const char* level;
    bool passed;
  };
  // 1900-01-01 is what a date holds when no row matched.
  const Date none{1900, 1, 1};
  // Example: SKNY0/INS7 matches "03" INS7 at 2028-04-01 and payer prefix SK at 2027-03-01; the
  // insurance date decides, and as it lies ahead, passed is false.
  const Case cases[] = {
      {"SKNY0", "INS1", none, {2027, 3, 1}, "PayorOrgDate", false},        // "SK" is a prefix of SKNY0
      {"SKNY0", "INS7", {2028, 4, 1}, {2027, 3, 1}, "InsuranceIHCodeDate", false},  // insurance wins, later or not
      {"MCR01", "INS8", {2026, 12, 1}, none, "InsuranceIHCodeDate", true},  // today counts as passed
      {"MCR01", "INS1", none, none, "BillFormDate", true},
      {"S", "INS1", none, none, "BillFormDate", true},                      // shorter than the value: no match
  };
  for (const Case& c : cases) {
    refdata.npiLegacy.FetchNPILegacyDates(c.payer, c.insurance);
    EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_InsuranceIHCodeDate, c.insuranceDate) << c.payer << "/" << c.insurance;
    EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_PayorOrgDate, c.payerDate) << c.payer << "/" << c.insurance;
    // The "01" row ignores payer and insurance, so every case gets 2010-02-01 even though the row
    // was stored lowercase.
    EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_BillFormDate, (Date{2010, 2, 1})) << "value upper-cased when read";
    EXPECT_EQ(run.gbNPILegacyDatePassed, c.passed) << c.payer << "/" << c.insurance;
    // The level names which date decided; note the two spaces before "datepassed".
    EXPECT_NE(Log().find(std::string(">> NPILegacyDate Bailing on ") + c.level + "  datepassed = " +
                         (c.passed ? "True" : "False")),
              std::string::npos);
  }
  std::string log = Log();
  // The block belongs to the SKNY0/INS7 lookup: dates print as month/day/year without padding, and
  // the StopDt column shows the bill-form date.
  EXPECT_NE(log.find("PayorOrg,InsIHCode,StopDt: SKNY0,INS7,2/1/2010\n"
                     " >> NPI DATES   g_NPILegacy_InsuranceIHCodeDate: 4/1/2028\n"
                     " >> NPI DATES   g_NPILegacy_PayorOrgDate: 3/1/2027\n"
                     " >> NPI DATES   g_NPILegacy_BillFormDate: 2/1/2010\n"
                     " >> NPI DATES   g_NPILegacy_StandardDate: 5/23/2008\n"),
            std::string::npos);
}

TEST_P(DateTablesTest, AnEmptyLegacyTableFallsBackToTheConfigurationFile) {
  SetLegacyRows({});
  {
    // Quoted fields, CRLF endings, an unquoted padded third line and a lowercase payer together
    // exercise the file parser; the inner scope closes the file before ConnectRun reads it.
    std::ofstream file(folder.File("FERRO_CFG_NPICMS.DAT"));
    file << "\"00\",\"\",\"05/23/2008\"\r\n\"02\",\"skny0\",\"12/01/2026\"\r\n\"03\", INS5 ,01/15/2030\r\n";
  }
  // The loader looks for the file under SLV837I_HOME; unsetting it right after keeps later tests
  // from seeing this folder.
  setenv("SLV837I_HOME", folder.Path().c_str(), 1);
  ConnectRun();
  unsetenv("SLV837I_HOME");
  ASSERT_EQ(refdata.npiLegacy.Entries().size(), 3u);
  EXPECT_EQ(refdata.npiLegacy.notes, "\n** Opening NPILegacy From DB\n  RecordCount =  0\n** Opening NPIlegacy_File: " +
                                         folder.File("FERRO_CFG_NPICMS.DAT") + "\n  RecordCount =  3\n");
  refdata.npiLegacy.FetchNPILegacyDates("SKNY0", "INS5");
  EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_PayorOrgDate, (Date{2026, 12, 1}));
  EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_InsuranceIHCodeDate, (Date{2030, 1, 15}));
  // The insurance date 2030-01-15 decides over the payer's 2026-12-01 and is still ahead, so the
  // date has not passed.
  EXPECT_FALSE(run.gbNPILegacyDatePassed);
}

TEST_P(DateTablesTest, AMissingConfigurationFileIsReported) {
  SetLegacyRows({});
  // A folder that does not exist makes the file open fail after the empty table.
  setenv("SLV837I_HOME", folder.File("nowhere").c_str(), 1);
  std::vector<std::string> boxes;
  // The lambda collects messages by reference instead of showing them; `boxes` outlives
  // ConnectRun, so the capture stays valid.
  run.diag.SetMessageBox([&](const std::string& text) { boxes.push_back(text); });
  ConnectRun();
  unsetenv("SLV837I_HOME");
  EXPECT_TRUE(refdata.npiLegacy.Entries().empty());
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "SLV_NEIC_I5_Format.Dll LoadNPILegacyDateArray  Error: 53 File not found");
}

// Uses the sample rows: "1" SYSTEM is the global date, "2" a payer, "3" an insurance.
TEST_P(DateTablesTest, ReadinessDatesByPrecedenceComputedOncePerInsurance) {
  ConnectRun();
  EXPECT_EQ(run.sICD10ReadinessNotes, ">> Global ICD10 Readiness Date figured is: 10/1/2015\n");
  struct Case {
    std::string payer, insurance;
    Date date;
  };
  const Case cases[] = {
      {"SKNY0", "INS1", {2016, 1, 1}},   // payer organisation
      {"SKNY0", "INS009", {2016, 7, 1}},  // the insurance beats its payer
      {"MCR01", "INS2", {2015, 10, 1}},   // global
  };
  for (const Case& c : cases) {
    refdata.icd10.FetchInsICD10ReadyDate(c.payer, c.insurance);
    EXPECT_EQ(refdata.icd10.MostCurrent, c.date) << c.insurance;
  }
  // Same insurance as the previous lookup, so nothing is recomputed: MostCurrent keeps MCR01's
  // 2015-10-01 although payer SKNY0 alone would give 2016-01-01.
  refdata.icd10.FetchInsICD10ReadyDate("SKNY0", "INS2");
  EXPECT_EQ(refdata.icd10.MostCurrent, (Date{2015, 10, 1})) << "same insurance: not computed again";
  std::string log = Log();
  EXPECT_NE(log.find("got ICD10 readydate from PayorOrg record\n>> MostCurrent_ICD10 Readiness Date figured is: 1/1/2016"),
            std::string::npos);
  EXPECT_NE(log.find("got ICD10 readydate from global icd10 date\n>> MostCurrent_ICD10 Readiness Date figured is: 10/1/2015\n"
                     "ICD10 lookup: (same insurance as last charge)\n"),
            std::string::npos);
}

TEST_P(DateTablesTest, AnEmptyReadinessTableGivesTheDefaultGlobalDate) {
  Exec("DELETE FROM InsuranceReadiness");
  ConnectRun();
  // An empty table still counts as present, so the default global date is 2014-10-01, not the
  // missing-table one.
  EXPECT_EQ(run.sICD10ReadinessNotes, "InsuranceReadiness table is in the db schema\n");
  refdata.icd10.FetchInsICD10ReadyDate("SKNY0", "INS1");
  EXPECT_EQ(refdata.icd10.MostCurrent, (Date{2014, 10, 1}));
}

TEST_P(DateTablesTest, AMissingReadinessTableGivesTheEndOf2017) {
  HideReadinessTable();
  ConnectRun();
  EXPECT_EQ(run.sICD10ReadinessNotes,
            "InsuranceReadiness table is not in db schema yet. Defaulting icd10 global date to 12-31-2017\n");
  refdata.icd10.FetchInsICD10ReadyDate("SKNY0", "INS1");
  EXPECT_EQ(refdata.icd10.MostCurrent, (Date{2017, 12, 31}));
}

TEST(ConfigurationLine, ItemsAndQuotes) {
  struct Case {
    std::string line;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"\"00\",\"\",\"05/23/2008\"", {"00", "", "05/23/2008"}},
      {" 02 , SKNY0 , 1/1/2009\r", {"02", "SKNY0", "1/1/2009"}},
      {"\"03\",\"A,B\",\"01/02/2030\"", {"03", "A,B", "01/02/2030"}},
      {"\"03\",\"x\"", {}},
      {"", {}},
  };
  // Quotes are removed, padding and a trailing CR trimmed, commas inside quotes kept; a two-item
  // line and an empty line both give no items.
  for (const Case& c : cases) EXPECT_EQ(SplitConfigLine(c.line), c.items) << c.line;
}

}  // namespace
}  // namespace slv837i
