// The top-level records and the charge through FormatRecord on a real run: the corrections that
// follow a parser (the submitter identifier switch, the NPIs an insurance drops), the extension
// slot each extension record type fills, and a parser's failure reaching the host as status 1.
#include <gtest/gtest.h>

#include <string>

#include "component/format_run.h"
#include "support/record_builder.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::BuildCharge;
using testing::BuildRecord;
using testing::RecordKey;

class RecordDispatchTest : public ::testing::Test {
 protected:
  RecordDispatchTest() {
    format.run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0});
    EXPECT_EQ(format.HereIsAMessage("1", folder.Path()), 0);
    EXPECT_EQ(format.HereIsAMessage("2", "CLAIMS.837"), 0);
  }

  int16_t Send(const std::string& record) { return format.FormatRecord(RecordKey(record.substr(0, 4)), record); }
  // The run opens with a practice whose NPI is 1234567893 and a billing provider with NPI 1306849450.
  void SendPracticeAndProvider() {
    ASSERT_EQ(Send(BuildRecord("1000", 25, {{1, "P0001"}, {2, "LAKESIDE MEDICAL CENTER"}, {24, "1234567893"}})), 0);
    ASSERT_EQ(Send(BuildRecord("2000", 33, {{1, "PR0001"}, {8, "M"}, {27, "1306849450"}})), 0);
  }
  // The other top-level records a charge needs in force: submitter, patient, subscriber.
  void SendSubmitterPatientAndSubscriber() {
    ASSERT_EQ(Send(BuildRecord("1050", 30, {{1, "SUBMIT1"}})), 0);
    ASSERT_EQ(Send(BuildRecord("4000", 50, {{1, "ACC1"}})), 0);
    ASSERT_EQ(Send(BuildRecord("5000", 65, {{4, "W100"}})), 0);
  }
  std::string Message(int32_t i) { return format.GetAMessage(i); }

  testing::TempFolder folder;
  FormatRun format;
  TopRecords& top = format.run.ThisTop;
  ChargeGroup& group = *format.run.g_ThisGroup;
};

TEST_F(RecordDispatchTest, IdentifierSwitchReplacesTheSubmitterId) {
  SendPracticeAndProvider();
  struct Case {
    std::string idSwitch, submitterId;
  };
  const Case cases[] = {{"P7", "232231777"}, {"P8", "232231888"}, {"P9", "LKSD01"}, {"p8", "LKSD01"}, {".", "LKSD01"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Send(BuildRecord("1050", 32, {{1, "LKSD01"}, {31, c.idSwitch}})), 0) << c.idSwitch;
    EXPECT_EQ(top.submitter.sSubmitterId(), c.submitterId) << c.idSwitch;
  }
  EXPECT_EQ(Send(BuildRecord("1050", 30, {{1, "LKSD01"}})), 0);
  EXPECT_EQ(top.submitter.sSubmitterId(), "LKSD01") << "no switch sent";
}

TEST_F(RecordDispatchTest, OverrideNPIWithLegacyDropsNPIs) {
  struct Case {
    std::string providerGrid04, practiceGrid08;
    std::string practiceNPI, providerNPI;
  };
  const Case cases[] = {
      {"N", "N", "1234567893", "1306849450"},
      {"Y", ".", "1234567893", ""},
      {"YES", "N", "1234567893", ""},
      {".", "Y", "", ""},
      {"N", "YES", "", ""},
      {"y", "y", "1234567893", ""},  // field 31 is filtered, which keeps its lower case as capitals
  };
  for (const Case& c : cases) {
    SendPracticeAndProvider();
    EXPECT_EQ(Send(BuildRecord("3000", 68, {{1, "INS001"}, {2, "04402"}, {31, c.providerGrid04}, {50, c.practiceGrid08}})),
              0);
    EXPECT_EQ(top.practice.sNPI(), c.practiceNPI) << c.providerGrid04 << " / " << c.practiceGrid08;
    EXPECT_EQ(top.provider.sNPI(), c.providerNPI) << c.providerGrid04 << " / " << c.practiceGrid08;
    EXPECT_EQ(top.practice.sNPIFromRecord(), "1234567893");
  }
}

TEST_F(RecordDispatchTest, ExtensionRecordsFillTheirSlots) {
  SendPracticeAndProvider();
  SendSubmitterPatientAndSubscriber();
  ASSERT_EQ(Send(BuildRecord("3000", 33, {{1, "INS001"}})), 0);
  struct Case {
    std::string type;
    ExtDataRec* slot;
  };
  // Top level: 5010 to 5018 in order. Charge group: 6020 to 6028 first, then 6010 to 6018.
  const Case cases[] = {{"5010", &top.ext[0]},   {"5012", &top.ext[1]},   {"5018", &top.ext[4]},
                        {"6020", &group.ext[0]}, {"6022", &group.ext[1]}, {"6028", &group.ext[4]},
                        {"6010", &group.ext[5]}, {"6012", &group.ext[6]}, {"6018", &group.ext[9]}};
  ASSERT_EQ(Send(BuildCharge(102, {{53, "12/01/2026"}})), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(Send(BuildRecord(c.type, 3, {{1, "20007"}, {2, c.type}})), 0) << c.type;
    EXPECT_EQ(c.slot->sRecType(), c.type);
    EXPECT_EQ(c.slot->sData(), "~20007" + c.type + "~");
  }
  EXPECT_EQ(top.ext[2].sRecType(), "");
  EXPECT_EQ(group.ext[2].sRecType(), "");
  EXPECT_EQ(group.ext[7].sRecType(), "");

  // A charge record opens a new group: the group's extensions are emptied (the charge is taken,
  // though the one before it was never closed: status 1).
  ASSERT_EQ(Send(BuildCharge(102, {{53, "12/01/2026"}})), 1);
  for (const ExtDataRec& ext : group.ext) EXPECT_EQ(ext.sRecType(), "");
  EXPECT_EQ(top.ext[0].sData(), "~200075010~") << "the top-level extensions stay";
}

TEST_F(RecordDispatchTest, AParsersFailureReachesTheHostAsOne) {
  struct Case {
    std::string record, message;
  };
  const Case cases[] = {
      {BuildRecord("1000", 30, {{1, "P0001"}}), " ParsePracticeRec() Error: "},
      {BuildRecord("1050", 29), " ParseSubmitterRec() Error: "},
      {BuildRecord("2000", 40), " ParseBProviderRec()   Error: "},
      {BuildRecord("3000", 34), " ParseInsuranceRec()   Error: "},
      {BuildRecord("3100", 11), " ParseCalcPrefRec()  Error: "},
      {BuildRecord("3101", 20), " ParseBreakPrefRec()   Error: "},
      {BuildRecord("4000", 52), " ParsePatientRec()  Error: "},
      {BuildRecord("5000", 66), " ParseSubscriber()  Error: "},
      {BuildCharge(104, {{53, "12/01/2026"}}), " ParseChargeRec() Error: "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Send(c.record), 1) << c.message;
    EXPECT_EQ(Message(1), " 3//SLV_NEIC_I5_Format.Dll" + c.message + " 9 Subscript out of range//") << c.message;
    // Then the refusal, naming the record and the fields it lacks.
    const std::string refusal = Message(2);
    EXPECT_NE(refusal.find("(type " + c.record.substr(0, 4) + "): "), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(" fields"), std::string::npos) << refusal;
    EXPECT_TRUE(refusal.ends_with("; the record is refused//")) << refusal;
    EXPECT_EQ(Message(3), "END");
  }
  EXPECT_EQ(Send(BuildRecord("1000", 21, {{1, "P0001"}})), 0) << "the run goes on";
  EXPECT_EQ(Message(1), "END");
}

TEST_F(RecordDispatchTest, TheChargeTakesTheReadinessOfTheInsuranceReceived) {
  SendPracticeAndProvider();
  SendSubmitterPatientAndSubscriber();
  ASSERT_EQ(Send(BuildRecord("3000", 37, {{1, "INS001"}, {36, "SKNY0"}})), 0);
  EXPECT_TRUE(top.insurance.bPayerSKNY0);
  ASSERT_EQ(Send(BuildCharge(150, {{28, "4019"}, {53, "12/01/2026"}, {129, "I10"}})), 0);
  EXPECT_EQ(group.charge.sDiagCodeSet(), "10") << "without a database every date is ready";
  EXPECT_EQ(group.charge.sDiag1(), "I10");
}

}  // namespace
}  // namespace slv837i
