// The record parsers on a run connected to the real test databases, where their lookups matter:
// the practice's stored name and address replacing the record's (kept in slots 45 to 51), the
// alternate NPI chosen for the practice when an insurance arrives, and the payer's ICD-10
// readiness choosing a charge's diagnosis code set.
#include <string>
#include <vector>

#include "records/record_parsers.h"
#include "refdata/test_database.h"
#include "support/record_builder.h"

namespace slv837i {
namespace {

using testing::BuildRecord;
using testing::DatabaseTest;

class ParserLookupsTest : public DatabaseTest {
 protected:
  void TearDown() override {
    if (practiceAway) Exec("ALTER TABLE " + Host("PRACTICE_away") + " RENAME TO PRACTICE");
    DatabaseTest::TearDown();
  }
  ParseContext Context() { return ParseContext{run.diag, run.clock, run.gsFormatName, refdata, run.recordFields}; }
  std::string Message(int32_t i) { return run.diag.gMsgArray.GetAMessage(i); }

  bool practiceAway = false;
};
SLV837I_ON_BOTH_DATABASES(ParserLookupsTest);

// A practice record of 44 fields whose name, address and countries are as the host sent them.
std::string PracticeWithPayTo(const std::string& id, const std::string& payToAddress1) {
  return BuildRecord("1000", 44, {{1, id},          {2, "LAKESIDE CLINIC"}, {3, "PO BOX 7"}, {4, "DEPT 12"},
                                  {5, "SUN PRAIRIE"}, {6, "IL"},            {7, "60601"},   {24, "1234567893"},
                                  {25, "CANADA"},   {27, payToAddress1},    {29, "MADISON"}, {32, "USA"}});
}

TEST_P(ParserLookupsTest, ThePracticeAddressComesFromTheDatabase) {
  ConnectRun();
  PracticeRec practice;
  ASSERT_EQ(ParsePracticeRec(Context(), PracticeWithPayTo("P0001", "PO BOX 1400"), practice), 0);
  EXPECT_EQ(practice.sName(), "LAKESIDE MEDICAL CENTER INC");
  EXPECT_EQ(practice.sAddress1(), "1200 SHORE DRIVE");
  EXPECT_EQ(practice.sAddress2(), "SUITE 300");
  EXPECT_EQ(practice.sCity(), "MADISON");
  EXPECT_EQ(practice.sState(), "WI");
  EXPECT_EQ(practice.sZip(), "537031234");
  const std::vector<std::string> asSent = {"LAKESIDE CLINIC", "PO BOX 7", "DEPT 12", "SUN PRAIRIE", "IL", "60601", "CA"};
  EXPECT_EQ(std::vector<std::string>(practice.slot.begin() + 45, practice.slot.end()), asSent);
  EXPECT_EQ(practice.sCountry(), "CA");
  EXPECT_EQ(practice.sPayToAddress1(), "PO BOX 1400");
  EXPECT_EQ(practice.sNPI(), "1234567893");
}

TEST_P(ParserLookupsTest, NoLookupWithoutAPayToAddressOrARow) {
  ConnectRun();
  struct Case {
    std::string record;
    std::string why;
  };
  const Case cases[] = {
      {BuildRecord("1000", 21, {{1, "P0001"}, {2, "LAKESIDE CLINIC"}}), "a record of 21 fields"},
      {PracticeWithPayTo("P0001", "."), "an empty pay-to address"},
      {PracticeWithPayTo("P0009", "PO BOX 1400"), "no row for the practice"},
  };
  for (const Case& c : cases) {
    PracticeRec practice;
    ASSERT_EQ(ParsePracticeRec(Context(), c.record, practice), 0) << c.why;
    EXPECT_EQ(practice.sName(), "LAKESIDE CLINIC") << c.why;
    for (size_t slot = 45; slot <= 51; ++slot) EXPECT_EQ(practice.slot[slot], "") << c.why << ", slot " << slot;
  }
}

TEST_P(ParserLookupsTest, AFailedAddressLookupFailsThePractice) {
  ConnectRun();
  Exec("ALTER TABLE " + Host("PRACTICE") + " RENAME TO PRACTICE_away");
  practiceAway = true;
  run.diag.gMsgArray.ClearMessageArray();
  PracticeRec practice;
  EXPECT_EQ(ParsePracticeRec(Context(),
                             BuildRecord("1000", 44, {{1, "P0001"}, {2, "Lakeside Clinic"}, {27, "PO BOX 1400"}}),
                             practice),
            3);
  EXPECT_EQ(Message(1).rfind(" 3//SLV_NEIC_I5_Format.Dll FetchOriginalPracticeAddress   Error:", 0), 0u) << Message(1);
  EXPECT_EQ(Message(2),
            " 3//SLV_NEIC_I5_Format.Dll ParsePracticeRec had an error when fetching original practice address//");
  EXPECT_EQ(Message(3), "END");
  EXPECT_EQ(practice.sName(), "LAKESIDE CLINIC") << "the record still counts as received, so it is cleaned";
}

TEST_P(ParserLookupsTest, TheAlternateNPIBecomesThePracticeNPI) {
  ConnectRun();
  struct Case {
    std::string practiceId, providerId, insuranceId, npi;
  };
  const Case cases[] = {
      {"P0001", "PR0001", "INS001", "1306849450"},  // this form and this insurance
      {"P0001", "PR0001", "INS777", "1588667034"},  // this form, any insurance
      {"P0002", "PR0107", "INS001", "1891741104"},  // any form, any insurance
      {"P0001", "PR0107", "INS001", "1234567893"},  // none: the NPI of the practice record
  };
  for (const Case& c : cases) {
    PracticeRec practice;
    ASSERT_EQ(ParsePracticeRec(Context(), BuildRecord("1000", 25, {{1, c.practiceId}, {24, "1234567893"}}), practice), 0);
    BProviderRec provider;
    ASSERT_EQ(ParseBProviderRec(Context(), BuildRecord("2000", 33, {{1, c.providerId}}), provider), 0);
    InsuranceRec insurance;
    ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 33, {{1, c.insuranceId}, {2, "04402"}}), insurance,
                                practice, provider),
              0);
    EXPECT_EQ(practice.sNPI(), c.npi) << c.practiceId << " / " << c.providerId << " / " << c.insuranceId;
    EXPECT_EQ(practice.sNPIFromRecord(), "1234567893");
  }
}

TEST_P(ParserLookupsTest, ReadinessChoosesTheDiagnosisCodeSet) {
  ConnectRun();
  // Readiness: INS009 from 2016-07-01, payers "SKNY0..." from 2016-01-01, everyone else from
  // 2015-10-01.
  struct Case {
    std::string insuranceId, altPayerId, serviceDate;
    bool icd9, icd10;
    std::string codeSet, diag1;
  };
  const Case cases[] = {
      {"INS100", "SKNY0", "12/31/2015", true, true, "9", "4019"},
      {"INS100", "SKNY0", "01/01/2016", true, true, "10", "I10"},
      {"INS009", "SKNY0", "06/30/2016", true, true, "9", "4019"},
      {"INS009", "SKNY0", "07/01/2016", true, true, "10", "I10"},
      {"INS200", "MCR01", "10/01/2015", true, true, "10", "I10"},
      {"INS200", "MCR01", "09/30/2015", false, false, "9", ""},
      {"INS200", "MCR01", "10/01/2015", false, false, "10", ""},
      // One code set alone is taken whatever the date.
      {"INS100", "SKNY0", "12/01/2026", true, false, "9", "4019"},
      {"INS100", "SKNY0", "01/01/2010", false, true, "10", "I10"},
  };
  for (const Case& c : cases) {
    InsuranceRec insurance;
    PracticeRec practice;
    BProviderRec provider;
    ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 37, {{1, c.insuranceId}, {36, c.altPayerId}}), insurance,
                                practice, provider),
              0);
    ChargeRec charge;
    bool followed = false;
    std::string followedText;
    const std::string record = BuildRecord("6000", 150, {{28, c.icd9 ? "4019" : "."}, {29, "A"}, {53, c.serviceDate},
                                                         {129, c.icd10 ? "I10" : "."}, {130, "B"}});
    ASSERT_EQ(ParseChargeRec(Context(), record, charge, insurance, FollowedMarker{followed, followedText}), 0);
    EXPECT_EQ(charge.sDiagCodeSet(), c.codeSet) << c.insuranceId << " " << c.serviceDate;
    EXPECT_EQ(charge.sDiag1(), c.diag1) << c.insuranceId << " " << c.serviceDate;
    EXPECT_EQ(charge.sDiag1b(), c.codeSet == "10" ? "B" : "A");
  }
  const std::string log = Log();
  EXPECT_NE(log.find("PayorOrg, InsIHCode: SKNY0,INS100\n"), std::string::npos) << log;
  EXPECT_NE(log.find("got ICD10 readydate from PayorOrg record\n>> MostCurrent_ICD10 Readiness Date figured is: 1/1/2016\n"),
            std::string::npos);
  EXPECT_NE(log.find(">> MostCurrent_ICD10 Readiness Date figured is: 7/1/2016\n"), std::string::npos);
  EXPECT_NE(log.find("ICD10 lookup: (same insurance as last charge)\n"), std::string::npos);
}

}  // namespace
}  // namespace slv837i
