// The host database on a real PostgreSQL server (tables under "NUV_TABLES") and a real SQLite
// file (no schemas): the prefix decision, the alternate NPI, the practice address and the table
// test, with every value a bound parameter.
#include "refdata/host_database.h"

#include "refdata/test_database.h"

namespace slv837i {
namespace {

using testing::DatabaseTest;

class HostDatabaseTest : public DatabaseTest {};
SLV837I_ON_BOTH_DATABASES(HostDatabaseTest);

TEST_P(HostDatabaseTest, PrefixedWhereTheSchemaExistsBareWhereItDoesNot) {
  ConnectRun();
  EXPECT_TRUE(run.gbDBConnectionIsGood);
  if (GetParam().hostSchemaPrefix.empty()) {
    EXPECT_EQ(refdata.database.TablePrefix(), "");
    // The prefixed attempt failed on the schema; as the bare one succeeded, that only goes to the log.
    EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1), "END");
    std::string log = Log();
    size_t line = log.find("SLV_NEIC_I5_Format.Dll had a problem in OpenInitialDBConnection()  Error:-2147467259 ");
    ASSERT_NE(line, std::string::npos);
    EXPECT_NE(log.find("NUV_TABLES", line), std::string::npos);
  } else {
    EXPECT_EQ(refdata.database.TablePrefix(), "\"NUV_TABLES\".");
    EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1), "END");
  }
  // Both tables were loaded from the database.
  EXPECT_EQ(refdata.npiLegacy.Entries().size(), 4u);
  EXPECT_NE(refdata.npiLegacy.notes.find("** Opening NPILegacy From DB\n  RecordCount =  4"), std::string::npos);
  EXPECT_EQ(refdata.icd10.Entries().size(), 3u);
}

TEST_P(HostDatabaseTest, TheMostSpecificAlternateNPIWins) {
  Exec("DELETE FROM " + Host("Ferro_MultiNPI"));
  const char* insert = "INSERT INTO ";
  auto row = [&](const std::string& practice, const std::string& provider, const std::string& form,
                 const std::string& insurance, const std::string& npi) {
    Exec(insert + Host("Ferro_MultiNPI") +
             " (Practice_IH_Code, Provider_IH_Code, Billing_Form, Insurance_IH_Code, Alternate_NPI) VALUES (?,?,?,?,?)",
         {practice, provider, form, insurance, npi});
  };
  row("P1", "PR1", "", "", "1000000001");
  row("P1", "PR1", "NEIC_I5", "", "1000000002");
  row("P1", "PR1", "NEIC_I5", "INS1", "1000000003");
  row("P1", "PR1", "OTHER_P5", "INS2", "1000000004");
  row("P1", "PR1", "", "INS3", "1000000005");
  row("O'Brien", "PR1", "", "", "1000000006");
  ConnectRun();

  struct Case {
    std::string practice, provider, insurance, npi;
  };
  const Case cases[] = {
      {"P1", "PR1", "INS1", "1000000003"},  // form and insurance match
      {"P1", "PR1", "INS9", "1000000002"},  // this form beats the empty form
      {"P1", "PR1", "INS2", "1000000002"},  // another form's row never matches
      {"P1", "PR1", "INS3", "1000000002"},  // the form is ordered before the insurance
      {"P1", "PR2", "INS1", ""},
      {"O'Brien", "PR1", "INS1", "1000000006"},            // a quote is data
      {"P1' OR '1'='1", "PR1", "INS1", ""},                  // and cannot change the statement
      {"P1", "PR1' OR Provider_IH_Code <> '", "INS1", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(refdata.database.FetchAlternatePracticeNPIFromDB(c.practice, c.provider, c.insurance), c.npi)
        << c.practice << " / " << c.provider << " / " << c.insurance;

  row("P1", "PR1", "", "", "1000000001");  // restore the sample rows for other tests
  Exec("DELETE FROM " + Host("Ferro_MultiNPI"));
  for (const char* values : {"'P0001','PR0001','','','1467558916'", "'P0001','PR0001','NEIC_I5','','1588667034'",
                             "'P0001','PR0001','NEIC_I5','INS001','1306849450'", "'P0002','PR0107','','','1891741104'"})
    Exec(std::string(insert) + Host("Ferro_MultiNPI") + " VALUES (" + values + ")");
}

TEST_P(HostDatabaseTest, PracticeAddressComesFromTheDatabaseUpperCased) {
  ConnectRun();
  PracticeRec practice;
  practice.sRecType() = "1000";
  practice.sPracticeId() = "P0002";
  practice.sName() = "PRAIRIE VIEW ED";
  practice.sAddress1() = "PO BOX 7";
  practice.sAddress2() = "DEPT 12";
  practice.sCity() = "SUN PRAIRIE";
  practice.sState() = "WI";
  practice.sZip() = "53590";
  practice.sCountry() = "US";
  EXPECT_TRUE(refdata.database.FetchOriginalPracticeAddress(practice));

  EXPECT_EQ(practice.sName(), "PRAIRIE VIEW HOSPITAL");
  EXPECT_EQ(practice.sAddress1(), "88 COUNTY ROAD K");
  EXPECT_EQ(practice.sAddress2(), "") << "a NULL column reads as empty";
  EXPECT_EQ(practice.sCity(), "SUN PRAIRIE");
  EXPECT_EQ(practice.sZip(), "53590");
  const std::string kept[] = {"PRAIRIE VIEW ED", "PO BOX 7", "DEPT 12", "SUN PRAIRIE", "WI", "53590", "US"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(practice.slot[45 + i], kept[i]) << "slot " << 45 + i;

  PracticeRec unknown;
  unknown.sPracticeId() = "NOPE";
  unknown.sName() = "AS SENT";
  EXPECT_TRUE(refdata.database.FetchOriginalPracticeAddress(unknown));
  EXPECT_EQ(unknown.sName(), "AS SENT");
  EXPECT_EQ(unknown.sRecordName(), "");
}

TEST_P(HostDatabaseTest, TableExistsThroughTheCatalog) {
  ConnectRun();
  EXPECT_TRUE(refdata.database.DoesTableExistInSchema("InsuranceReadiness"));
  EXPECT_TRUE(refdata.database.DoesTableExistInSchema("insurancereadiness"));
  EXPECT_FALSE(refdata.database.DoesTableExistInSchema("NoSuchTable"));
}

TEST(HostDatabaseWithoutServer, AMissingDataSourceLeavesTheBuiltInDates) {
  testing::UseTestDataSources();
  RunState run;
  run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0});
  ReferenceData refdata(run);
  run.gsConnectionString = BuildConnectionString("NO_SUCH_DSN", ReadDatabaseLogin());
  refdata.OpenHostDatabase();
  EXPECT_FALSE(run.gbDBConnectionIsGood);
  for (int32_t i : {1, 2}) {
    std::string message = run.diag.gMsgArray.GetAMessage(i);
    EXPECT_EQ(message.rfind(" 3//SLV_NEIC_I5_Format.Dll had a problem in OpenInitialDBConnection()  Error:-2147467259 ", 0), 0u)
        << message;
    EXPECT_EQ(message.find(testing::TestPassword()), std::string::npos);
  }
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(3), "END");
  EXPECT_EQ(refdata.database.FetchAlternatePracticeNPIFromDB("P0001", "PR0001", "INS001"), "");
  refdata.npiLegacy.FetchNPILegacyDates("SKNY0", "INS001");
  EXPECT_EQ(refdata.npiLegacy.g_NPILegacy_StandardDate, (Date{2008, 5, 23}));
  EXPECT_TRUE(run.gbNPILegacyDatePassed);
  refdata.icd10.FetchInsICD10ReadyDate("SKNY0", "INS001");
  EXPECT_EQ(refdata.icd10.MostCurrent, (Date{1900, 1, 1}));
}

// The server names the user in its refusal; neither the user nor the password reaches the host.
TEST(HostDatabaseWithoutServer, AWrongPasswordIsReportedWithoutTheLogin) {
  testing::UseTestDataSources();
  setenv("SLV837I_DB_PWD", "Wr0ng;Secr3t{x}", 1);
  RunState run;
  ReferenceData refdata(run);
  run.gsConnectionString = BuildConnectionString("SLV837I_TEST_PG", ReadDatabaseLogin());
  refdata.OpenHostDatabase();
  EXPECT_FALSE(run.gbDBConnectionIsGood);
  const std::string user = testing::EnvOr("SLV837I_TEST_DB_UID", "slv837i_test");
  for (int32_t i : {1, 2}) {
    std::string message = run.diag.gMsgArray.GetAMessage(i);
    EXPECT_NE(message.find("OpenInitialDBConnection()"), std::string::npos) << message;
    EXPECT_EQ(message.find(user), std::string::npos) << message;
    EXPECT_EQ(message.find("Wr0ng"), std::string::npos) << message;
    EXPECT_EQ(message.find("Secr3t"), std::string::npos) << message;
  }
  setenv("SLV837I_DB_PWD", testing::TestPassword().c_str(), 1);
}

TEST(HostDatabaseWithoutServer, AnEmptyConnectionStringOpensNothing) {
  RunState run;
  ReferenceData refdata(run);
  refdata.OpenHostDatabase();
  EXPECT_FALSE(run.gbDBConnectionIsGood);
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1), "END");
  PracticeRec practice;
  practice.sName() = "AS SENT";
  EXPECT_TRUE(refdata.database.FetchOriginalPracticeAddress(practice));
  EXPECT_EQ(practice.sName(), "AS SENT");
}

}  // namespace
}  // namespace slv837i
