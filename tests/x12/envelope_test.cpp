// The envelope: the ISA's fixed positions, the control numbers, and the trailers' guards.
#include "x12/envelope.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "x12/segment_writer.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;

class EnvelopeTest : public ::testing::Test {
 protected:
  EnvelopeTest() {
    run.gsASCIIFilenm = folder.File("CLAIMS.837");
    run.clock.Fix(DateTime{Date{2026, 12, 5}, 8, 7, 9});
    run.iBatchNumber = 42;
    SubmitterRec& submitter = run.LastTop.submitter;
    submitter.sRecType() = "1050";
    submitter.sSubmitterId() = "LKSD01";
    submitter.sSubmitterName() = "LAKESIDE BILLING OFFICE";
    submitter.sContactName() = "MARY SMITH";
    submitter.sContactPhoneArea() = "608";
    submitter.sContactPhone() = "5551210";
    OpenASCIIout(run);
  }
  std::string Written() {
    run.claimFile.Close();
    return ReadFile(run.claimFile.Path());
  }

  TempFolder folder;
  RunState run;
};

// Position (1-based) and expected text of each ISA element.
struct IsaField {
  int position;
  std::string text;
};

TEST_F(EnvelopeTest, TheInterchangeHeaderHasEveryElementAtItsPosition) {
  struct Case {
    std::string password, ack;
    bool testWindow;
    std::vector<IsaField> fields;
  };
  const std::vector<IsaField> common = {
      {1, "ISA"},          {5, "00"},   {8, std::string(10, ' ')}, {33, "ZZ"},    {36, "LKSD01         "},
      {52, "ZZ"},          {55, "133052274      "},                {71, "261205"}, {78, "0807"},
      {83, "]"},           {85, "00501"}, {91, "000000042"},       {105, ":"}};
  const Case cases[] = {
      {"", "N", false, {{19, "00"}, {22, std::string(10, ' ')}, {101, "0"}, {103, "P"}}},
      {"SECRET7", "Y", true, {{19, "01"}, {22, "SECRET7   "}, {101, "1"}, {103, "T"}}},
      {"LONGPASSWORD12", "y", false, {{19, "01"}, {22, "LONGPASSWO"}, {101, "0"}, {103, "P"}}},
  };
  for (const Case& c : cases) {
    run.LastTop.submitter.sISAPassword() = c.password;
    run.LastTop.submitter.sAckRequested() = c.ack;
    run.gbTestClaims = c.testWindow;
    run.sISADate = "20261205";
    run.sISATime = "0807";
    const std::string isa = BuildISA(run);
    ASSERT_EQ(isa.size(), 105u) << c.password;
    for (int separator : {4, 7, 18, 21, 32, 35, 51, 54, 70, 77, 82, 84, 90, 100, 102, 104})
      EXPECT_EQ(isa[separator - 1], '*') << "position " << separator;
    for (const std::vector<IsaField>* fields : {&common, &c.fields})
      for (const IsaField& field : *fields)
        EXPECT_EQ(isa.substr(field.position - 1, field.text.size()), field.text) << "position " << field.position;
  }
}

TEST_F(EnvelopeTest, HeadersAndTrailersCarryTheControlNumbers) {
  run.LastTop.calcPref.sBillingLevel() = "1";
  run.LastTop.provider.sTaxonomy() = "207P00000X";
  ASSERT_EQ(SetupSUBMITTER(run), 0);
  ASSERT_EQ(SetupGROUP(run), 0);
  ASSERT_EQ(SetUpBATCH(run), 0);
  run.iClaimsInBatch = 1;
  ASSERT_EQ(WriteBatchTrailer(run), 0);
  ASSERT_EQ(SetUpBATCH(run), 0);
  run.iClaimsInBatch = 1;
  ASSERT_EQ(WriteBatchTrailer(run), 0);
  ASSERT_EQ(WriteGroupTrailer(run), 0);
  ASSERT_EQ(WriteFileTrailer(run), 0);
  const std::string file = Written();
  EXPECT_NE(file.find("*000000042*0*P*:~GS*HC*LKSD01*133052274*20261205*0807*420001*X*005010X223A2~"), std::string::npos);
  EXPECT_NE(file.find("~ST*837*420001*005010X223A2~BHT*0019*00*1*20261205*080709*CH~"
                      "NM1*41*2*LAKESIDE BILLING OFFICE*****46*LKSD01~PER*IC*MARY SMITH*TE*6085551210~"
                      "NM1*40*2*WEBMD*****46*133052274~HL*1**20*1~PRV*BI*PXC*207P00000X~NM1*85*1~N4***00000~SE*10*420001~"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("~ST*837*420002*005010X223A2~BHT*0019*00*2*"), std::string::npos);
  EXPECT_NE(file.find("~SE*10*420002~GE*2*420001~IEA*1*000000042~"), std::string::npos);
  EXPECT_EQ(run.LastTop.submitter.sReceiverId(), "133052274");
  EXPECT_EQ(run.LastTop.submitter.sReceiverName(), "WEBMD");
}

TEST_F(EnvelopeTest, TrailersWithoutTheirHeadersWriteNothing) {
  EXPECT_EQ(WriteBatchTrailer(run), 0);
  EXPECT_EQ(WriteGroupTrailer(run), 0);
  EXPECT_EQ(WriteFileTrailer(run), 0);
  EXPECT_EQ(Written(), "");
}

TEST_F(EnvelopeTest, AnEmptyContactTelephoneIsWrittenAsZeros) {
  run.LastTop.submitter.sContactPhone().clear();
  ASSERT_EQ(SetUpBATCH(run), 0);
  EXPECT_NE(Written().find("~PER*IC*MARY SMITH*TE*0000000000~"), std::string::npos);
}

TEST_F(EnvelopeTest, TheBillingProviderTaxonomy) {
  struct Case {
    std::string billingLevel, payerId, practiceTaxonomy, providerTaxonomy, written;
  };
  const Case cases[] = {
      {"1", "04402", "282N00000X", "207P00000X", "207P00000X"},  // the provider's own
      {"0", "04402", "261QE0002X", "", "261QE0002X"},            // falls back to the practice's
      {"0", "04402", "", "", "XXXXXXXXXX"},
      {"0", "SKNY0", "261QE0002X", "207P00000X", "261QE0002X"},  // payer override: the billing entity's
      {"1", "12B35", "261QE0002X", "", "282N00000X"},
  };
  for (const Case& c : cases) {
    RunState state;
    state.gsASCIIFilenm = folder.File("TAX.837");
    OpenASCIIout(state);
    state.LastTop.calcPref.sBillingLevel() = c.billingLevel;
    state.LastTop.insurance.sPayerId() = c.payerId;
    state.LastTop.insurance.bPayerSKNY0 = c.payerId == "SKNY0";
    state.LastTop.insurance.bPayer12B35 = c.payerId == "12B35";
    state.LastTop.practice.sTaxonomy() = c.practiceTaxonomy;
    state.LastTop.provider.sTaxonomy() = c.providerTaxonomy;
    ASSERT_EQ(SetUpBATCH(state), 0);
    state.claimFile.Close();
    EXPECT_NE(ReadFile(state.claimFile.Path()).find("~PRV*BI*PXC*" + c.written + "~"), std::string::npos)
        << c.billingLevel << " " << c.payerId;
  }
}

}  // namespace
}  // namespace slv837i
