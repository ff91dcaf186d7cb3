// The host protocol on a real run: settings keys, the test-claim window, printers, the log's
// name and failures, record intake's first-record rules and window, the end of a run, and two
// runs side by side.
#include "component/format_run.h"
#include "core/install_paths.h"
#include "refdata/db_login.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "slv837i/format_class.h"
#include "support/record_builder.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::WriteFile;
using testing::TempFolder;

const std::string kKey = "CLINIC//0001//20261201//42//PT01//SUB01//CH01//20261201//0001//0//";
const std::string kPractice = testing::BuildRecord("1000", 21, {{1, "P0001"}, {2, "LAKESIDE MEDICAL CENTER"}});

class FormatRunTest : public ::testing::Test {
 protected:
  FormatRunTest() { format.run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0}); }

  void NameOutput() {
    ASSERT_EQ(format.HereIsAMessage("1", folder.Path()), 0);
    ASSERT_EQ(format.HereIsAMessage("2", "CLAIMS.837"), 0);
  }
  std::string Message(int32_t i) { return format.GetAMessage(i); }
  std::string Log() { return ReadFile(folder.File("SLV_NEIC_I5_Format.Log")); }

  TempFolder folder;
  FormatRun format;
};

TEST_F(FormatRunTest, TestClaimWindow) {
  struct Case {
    std::string value;
    int16_t status;
    bool on;
    int16_t first;
    int16_t last;
  };
  // Each case starts from the window 7 to 9.
  const Case cases[] = {
      {"3//5", 0, true, 3, 5},     {"//5", 0, true, 1, 5},     {"0//5", 0, true, 1, 5},
      {"3//0", 0, false, 3, 0},    {"3//.", 0, false, 3, 0},   {"//", 3, true, 7, 9},
      {"3//", 3, true, 7, 9},      {"3//40000", 3, true, 7, 9}, {"-4//2", 0, true, -4, 2},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(format.HereIsAMessage("6", "7//9"), 0);
    EXPECT_EQ(format.HereIsAMessage("6", c.value), c.status) << c.value;
    EXPECT_EQ(format.run.gbTestClaims, c.on) << c.value;
    EXPECT_EQ(format.run.giTestClaims_Starting, c.first) << c.value;
    EXPECT_EQ(format.run.giTestClaims_Ending, c.last) << c.value;
  }
}

TEST_F(FormatRunTest, AnErrorOfAKeyIsQueuedAndKeptAsTheErrorMessage) {
  EXPECT_EQ(format.HereIsAMessage("6", "5"), 3);
  EXPECT_EQ(Message(1), " 3//SLV_NEIC_I5_Format.Dll  HereIsAMessage()  Error:  9 Subscript out of range//");
  EXPECT_EQ(format.msErrorMsg, "SLV_NEIC_I5_Format.Dll  HereIsAMessage()  Error:  9 Subscript out of range");
  EXPECT_EQ(format.HereIsAMessage("VER", ""), 1) << "the queue is emptied by the next call";
  EXPECT_EQ(Message(2), "END");
}

TEST_F(FormatRunTest, SmallSettings) {
  EXPECT_EQ(format.HereIsAMessage("4", "0012-0034-"), 0);
  EXPECT_FLOAT_EQ(format.run.sngOffset1, -12);
  EXPECT_FLOAT_EQ(format.run.sngOffset2, -34);
  EXPECT_EQ(format.HereIsAMessage("4", "0012 0034"), 0);  // too short: ignored
  EXPECT_FLOAT_EQ(format.run.sngOffset1, -12);
  EXPECT_EQ(format.HereIsAMessage("4", "1.5 +2.25 "), 0);
  EXPECT_FLOAT_EQ(format.run.sngOffset1, 1.5);
  EXPECT_FLOAT_EQ(format.run.sngOffset2, 2.25);

  EXPECT_EQ(format.HereIsAMessage("3", "Y"), 0);
  EXPECT_TRUE(format.run.gbThereWasAFatalError);
  EXPECT_EQ(format.HereIsAMessage("3", "y"), 0);
  EXPECT_FALSE(format.run.gbThereWasAFatalError);

  EXPECT_EQ(format.HereIsAMessage("BATCHROWID", "981"), 0);
  EXPECT_EQ(format.run.gsBatchRowID, "981");
  EXPECT_EQ(format.HereIsAMessage("SOLVANEUSER", "jdoe"), 0);
  EXPECT_EQ(format.run.gsUserName, "jdoe");
}

TEST_F(FormatRunTest, LogFileName) {
  EXPECT_EQ(format.LogFileName(), "/SLV_NEIC_I5_Format.Log") << "folder never set: the root folder";
  format.HereIsAMessage("1", "/var/claims");
  EXPECT_EQ(format.LogFileName(), "/var/claims/SLV_NEIC_I5_Format.Log");
}

TEST_F(FormatRunTest, ALogThatCannotBeOpenedIsReportedAndTheRunGoesOn) {
  format.HereIsAMessage("1", folder.File("missing"));
  EXPECT_EQ(format.HereIsAMessage("5", "2"), 0);
  EXPECT_EQ(Message(1), " 3//SLV_NEIC_I5_Format.Dll OpenLog()  Error:  76 Path not found//");
  EXPECT_EQ(format.HereIsAMessage("VER", ""), 1);
}

TEST_F(FormatRunTest, LevelZeroStopsLinesButKeepsTheLogOpen) {
  NameOutput();
  format.HereIsAMessage("5", "2");
  format.HereIsAMessage("5", "0");
  EXPECT_TRUE(format.run.diag.log.IsOpen());
  format.run.WriteLog("not written");
  format.CloseLog();
  EXPECT_EQ(Log().find("not written"), std::string::npos);
  EXPECT_NE(Log().find("*** Closed on: Tuesday, December 1, 2026 09:30:00\n***\n"), std::string::npos);
}

TEST_F(FormatRunTest, TheReadinessNotesGoIntoTheLogHeader) {
  NameOutput();
  format.run.sICD10ReadinessNotes = "ICD-10 readiness: 3 payers loaded";
  format.HereIsAMessage("5", "2");
  EXPECT_TRUE(format.run.diag.log.IsOpen());
  format.CloseLog();
  EXPECT_NE(Log().find(" >>>>> gbDBConnectionIsGood = False\nICD-10 readiness: 3 payers loaded\n"), std::string::npos);
}

TEST_F(FormatRunTest, AClaimFileThatCannotBeCreatedFailsTheFirstRecord) {
  format.HereIsAMessage("1", folder.File("missing"));
  format.HereIsAMessage("2", "CLAIMS.837");
  EXPECT_EQ(format.FormatRecord(kKey + "1000", kPractice), 3);
  EXPECT_EQ(Message(1), " 3//SLV_NEIC_I5_Format.Dll OpenLog()  Error:  76 Path not found//");
  EXPECT_EQ(Message(2), " 3//SLV_NEIC_I5_Format.Dll OpenASCIIout()  Error:  76 Path not found//");
}

TEST_F(FormatRunTest, FirstRecordReadsTheBatchNumber) {
  NameOutput();
  EXPECT_EQ(format.FormatRecord("A//B//C//  42//E//F//G//H//I//J//1000", kPractice), 0);
  EXPECT_EQ(format.run.iBatchNumber, 42);
  EXPECT_EQ(format.FormatRecord("A//B//C//77//E//F//G//H//I//J//1000", kPractice), 0);
  EXPECT_EQ(format.run.iBatchNumber, 42) << "read on the first record only";
}

// A batch number that is not a whole number from 0 to 32767 (it numbers the groups) refuses the
// run's first record before any claim file is started; the next record is again the first.
TEST_F(FormatRunTest, ABatchNumberThatCannotNumberTheGroupsIsRefused) {
  NameOutput();
  WriteFile(folder.File("CLAIMS.837"), "an earlier run's claim file");
  for (const char* batch : {"40000", "32768", "-5", "ABC", "42xyz", "", "4.5"}) {
    EXPECT_EQ(format.FormatRecord(std::string("A//B//C//") + batch + "//E//F//G//H//I//J//1000", kPractice), 3) << batch;
    EXPECT_EQ(Message(1), std::string(" 3//Batch number ") + batch +
                              " of the record key is not a whole number from 0 to 32767: no claim file is started//");
    EXPECT_EQ(Message(2), " 3//" + folder.File("CLAIMS.837") +
                              " still holds the claim file of an earlier run: it was left as it was//");
    EXPECT_EQ(format.run.glRecordCount, 0) << batch;
  }
  EXPECT_EQ(format.FormatRecord("A//B//C//32767//E//F//G//H//I//J//1000", kPractice), 0);
  EXPECT_EQ(format.run.iBatchNumber, 32767);
  EXPECT_EQ(ReadFile(folder.File("CLAIMS.837")), "an earlier run's claim file");
}

TEST_F(FormatRunTest, RecordsAfterTheLastTestClaimAreIgnored) {
  NameOutput();
  format.HereIsAMessage("6", "1//2");
  EXPECT_EQ(format.FormatRecord(kKey + "1000", kPractice), 0);
  format.run.giclaims_counted = 2;
  EXPECT_EQ(format.FormatRecord(kKey + "BAD", "anything"), 0);
  EXPECT_EQ(format.FormatRecord("short key", "anything"), 0) << "not even the key is read";
  format.CloseLog();
  EXPECT_NE(Log().find(" 2" + kKey + "BADanything\nFormatRecord()\n"
                       "...ignoring, we already have testclaims_ending=  2 claims_counted=  2\n"
                       " 3short keyanything\n"),
            std::string::npos);
}

TEST_F(FormatRunTest, AFailedClaimFileAtTheEndIsReported) {
  NameOutput();
  ASSERT_EQ(format.FormatRecord(kKey + "1000", kPractice), 0);
  format.run.claimFile.Close();
  format.run.claimFile.Open("/dev/full");  // every write fails with "no space left"
  format.run.claimFile.Append("ISA*00*");
  EXPECT_EQ(format.ProcessEndOfFile(), 3) << "a failure stays a failure when messages are queued";
  EXPECT_EQ(Message(1), " 3//SLV_NEIC_I5_Format.Dll CloseASCIIout()  Error:  61 Disk full//");
  EXPECT_NE(Log().find("ProcessEndOfFile:  Had extra messages in error array\n***\n*** Closed on:"),
            std::string::npos);
  EXPECT_EQ(format.run.diag.log.giLogLevel, 0);
}

TEST_F(FormatRunTest, ProcessFormattedRecordsWithoutAFileName) {
  EXPECT_EQ(format.ProcessFormattedRecords(), 1);
  EXPECT_EQ(Message(1), " 3//ASCII file name and path were not set. SLV_NEIC_I5_Format.Dll doesn't know what "
                        "file to read/write.//");
  NameOutput();
  EXPECT_EQ(format.ProcessFormattedRecords(), 0);
  EXPECT_EQ(Message(1), "END");
}

// The login of the data source comes from the settings file beside the component, and the
// environment overrides it.
TEST(ConnectionString, LoginComesFromSettings) {
  TempFolder home;
  { std::ofstream(home.File("slv837i.conf")) << "# login\nDB_UID = filed-user\nDB_PWD=filed-secret\n"; }
  setenv("SLV837I_HOME", home.Path().c_str(), 1);
  unsetenv("SLV837I_DB_UID");
  unsetenv("SLV837I_DB_PWD");
  FormatRun format;
  EXPECT_EQ(format.HereIsAMessage("CONNECTIONSTRING", "HOSTDB"), 0);
  EXPECT_EQ(format.run.gsConnectionString, "DSN=HOSTDB;UID=filed-user;PWD=filed-secret");

  setenv("SLV837I_DB_UID", "env-user", 1);
  setenv("SLV837I_DB_PWD", "env-secret", 1);
  EXPECT_EQ(format.HereIsAMessage("CONNECTIONSTRING", "HOSTDB"), 0);
  EXPECT_EQ(format.run.gsConnectionString, "DSN=HOSTDB;UID=env-user;PWD=env-secret");
  unsetenv("SLV837I_DB_UID");
  unsetenv("SLV837I_DB_PWD");
  unsetenv("SLV837I_HOME");
}

// SLV837I_CONF names the settings file to read instead; the environment's login still wins. An
// installation keeps its settings in etc/slv837i under its prefix, found from the library's
// folder (lib) wherever the installation was moved.
TEST(ConnectionString, SettingsFileNamedOrInstalled) {
  TempFolder folder;
  { std::ofstream(folder.File("other.conf")) << "DB_UID=named-user\nDB_PWD=named-secret\n"; }
  unsetenv("SLV837I_DB_UID");
  unsetenv("SLV837I_DB_PWD");
  setenv("SLV837I_CONF", folder.File("other.conf").c_str(), 1);
  EXPECT_EQ(SettingsFile(), folder.File("other.conf"));
  EXPECT_EQ(BuildConnectionString("HOSTDB", ReadDatabaseLogin()), "DSN=HOSTDB;UID=named-user;PWD=named-secret");
  setenv("SLV837I_DB_PWD", "env-secret", 1);
  EXPECT_EQ(BuildConnectionString("HOSTDB", ReadDatabaseLogin()), "DSN=HOSTDB;UID=named-user;PWD=env-secret");
  unsetenv("SLV837I_DB_PWD");
  unsetenv("SLV837I_CONF");

  // A moved installation: PREFIX/lib holds the component, PREFIX/etc/slv837i its settings.
  std::filesystem::create_directories(folder.File("prefix/lib"));
  std::filesystem::create_directories(folder.File("prefix") + "/" + std::string(kSettingsFolderFromLibrary).substr(3));
  const std::string installed = folder.File("prefix/lib/") + kSettingsFolderFromLibrary + "/slv837i.conf";
  { std::ofstream(installed) << "DB_UID=installed-user\nDB_PWD=installed-secret\n"; }
  setenv("SLV837I_HOME", folder.File("prefix/lib").c_str(), 1);
  EXPECT_EQ(BuildConnectionString("HOSTDB", ReadDatabaseLogin()), "DSN=HOSTDB;UID=installed-user;PWD=installed-secret");
  unsetenv("SLV837I_HOME");
}

// Two runs in one process keep apart: each has its own settings, queue, log and claim file.
TEST(TwoRuns, FormatSideBySide) {
  TempFolder a, b;
  Format_Class first, second;
  first.HereIsAMessage("1", a.Path());
  second.HereIsAMessage("1", b.Path());
  first.HereIsAMessage("2", "A.837");
  second.HereIsAMessage("2", "B.837");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first.FormatRecord(kKey + "1000", testing::BuildRecord("1000", 21, {{2, "FIRST" + std::to_string(i)}})), 0);
    EXPECT_EQ(second.FormatRecord(kKey + "1000", testing::BuildRecord("1000", 21, {{2, "SECOND" + std::to_string(i)}})), 0);
  }
  EXPECT_EQ(second.HereIsAMessage("9", "5"), 3);
  EXPECT_EQ(first.GetAMessage(1), "END");
  EXPECT_EQ(first.ProcessEndOfFile(), 0);
  EXPECT_EQ(second.ProcessEndOfFile(), 0);
  std::string logA = ReadFile(a.File("SLV_NEIC_I5_Format.Log"));
  EXPECT_NE(logA.find("FIRST2"), std::string::npos);
  EXPECT_EQ(logA.find("SECOND"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(a.File("A.837")));
  EXPECT_FALSE(std::filesystem::exists(b.File("SLV_NEIC_I5_Format.Log"))) << "deleted by key 9";
}

}  // namespace
}  // namespace slv837i
