// Where one claim ends and the next begins, driven through the real component: top-level records
// break by arrival, charge groups by the break conditions, and each written claim is framed by
// the envelope its need-new flags demand; and what a group leaves in its service line.
#include <gtest/gtest.h>

#include "component/format_run.h"
#include "support/record_builder.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::BuildCharge;
using testing::BuildRecord;
using testing::FieldValues;
using testing::ReadFile;
using testing::RecordKey;
using testing::TempFolder;

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
  return n;
}

class ClaimBreaksTest : public ::testing::Test {
 protected:
  ClaimBreaksTest() {
    format.run.clock.Fix(DateTime{Date{2026, 12, 5}, 8, 0, 0});
    format.HereIsAMessage("1", folder.Path());
    format.HereIsAMessage("2", "CLAIMS.837");
  }

  int16_t Send(const std::string& type, const std::string& record) { return format.FormatRecord(RecordKey(type), record); }

  void Practice() { Send("1000", BuildRecord("1000", 21, {{1, "P0001"}, {2, "LAKESIDE"}, {22, "282N00000X"}})); }
  void Submitter() { Send("1050", BuildRecord("1050", 30, {{1, "LKSD01"}, {3, "LAKESIDE BILLING"}, {2, "NOWRAP"}})); }
  void Provider(const std::string& id = "PR0001") { Send("2000", BuildRecord("2000", 33, {{1, id}, {8, "M"}})); }
  void Insurance(const std::string& id = "INS001", const std::string& providerNumber = "PRV456") {
    Send("3000", BuildRecord("3000", 33, {{1, id}, {2, "04402"}, {17, "GRP123"}, {18, providerNumber}, {19, "MA"}}));
  }
  void CalcPref(const std::string& billingLevel = "1") { Send("3100", BuildRecord("3100", 12, {{6, billingLevel}})); }
  void BreakPref(FieldValues values = {}) { Send("3101", BuildRecord("3101", 25, values)); }
  void Patient() { Send("4000", BuildRecord("4000", 50, {{1, "PT1"}, {3, "JANE"}, {4, "DOE"}, {10, "F"}})); }
  void Subscriber() { Send("5000", BuildRecord("5000", 65, {{4, "123A"}, {15, "SLF"}})); }
  void Top(FieldValues breakPreferences = {}) {
    Practice();
    Submitter();
    Provider();
    Insurance();
    CalcPref();
    BreakPref(breakPreferences);
    Patient();
    Subscriber();
  }

  // A charge group with ICD-9 diagnoses (a record without ICD-10 values) and its closing record.
  int16_t Group(FieldValues charge = {}, const std::vector<std::pair<std::string, std::string>>& satellites = {}) {
    std::vector<std::pair<int, std::string>> values = {{6, "99213"}, {42, "1"}, {43, "100.00"}, {70, "1"},
                                                       {53, "12/01/2026"}, {28, "4011"}};
    for (const auto& [n, value] : charge) values.emplace_back(n, value);
    std::string record = BuildCharge(102);
    EXPECT_EQ(Send("6000", Apply(record, values)), 0);
    for (const auto& [type, satellite] : satellites) Send(type, satellite);
    return Send("6990", BuildRecord("6990", 1));
  }

  // Sets fields of a built record.
  static std::string Apply(const std::string& record, const std::vector<std::pair<int, std::string>>& values) {
    std::vector<std::string> fields;
    for (size_t start = 0;;) {
      size_t found = record.find("//", start);
      fields.push_back(record.substr(start, found == std::string::npos ? std::string::npos : found - start));
      if (found == std::string::npos) break;
      start = found + 2;
    }
    for (const auto& [n, value] : values) {
      if (static_cast<size_t>(n) >= fields.size()) fields.resize(n + 1, ".");
      fields[n] = value;
    }
    std::string joined;
    for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "//" : "") + fields[i];
    return joined;
  }

  std::string Log() {
    format.run.diag.log.Close();
    std::string text = ReadFile(folder.File("SLV_NEIC_I5_Format.Log"));
    format.run.diag.log.Open(folder.File("SLV_NEIC_I5_Format.Log"));
    return text;
  }
  int16_t End() { return format.ProcessEndOfFile(); }
  std::string Claims() { return ReadFile(folder.File("CLAIMS.837")); }

  TempFolder folder;
  FormatRun format;
};

TEST_F(ClaimBreaksTest, OneChargeGroupIsOneClaimWrittenAtTheEnd) {
  Top();
  ASSERT_EQ(Group(), 0);
  std::string log = Log();
  EXPECT_NE(log.find("1st Charge, not calling CheckBreak()"), std::string::npos);
  EXPECT_EQ(log.find("\nCheckBreak()\n"), std::string::npos);
  EXPECT_EQ(log.find("WriteClaim()"), std::string::npos) << "not before the end";
  EXPECT_EQ(End(), 0);
  log = ReadFile(folder.File("SLV_NEIC_I5_Format.Log"));
  EXPECT_EQ(Count(log, "\nWriteClaim()\n"), 1u);
  EXPECT_NE(log.find(">> Writing Claim for: DOE, JANE"), std::string::npos);
  EXPECT_EQ(format.run.glTotalClaims, 1);
}

TEST_F(ClaimBreaksTest, TopRecordsBreakByArrivalNotByContent) {
  Top();
  Group();
  Patient();  // the same patient again
  Group();
  const std::string log = Log();
  EXPECT_NE(log.find("** CheckBreak saw that Patient changed\n -- Checking Charge even though there's a top level "
                     "break...\nCheckChargeBreak()\n"),
            std::string::npos);
  EXPECT_NE(log.find("CheckBreak() Thinks there is a charge break\nWriteClaim()\n"), std::string::npos);
  BreakPref();  // preferences alone never break
  Group();
  End();
  EXPECT_EQ(format.run.glTotalClaims, 2);
}

TEST_F(ClaimBreaksTest, The101stLineStartsANewClaim) {
  Top();
  for (int i = 0; i < 100; ++i) ASSERT_EQ(Group(), 0);
  EXPECT_EQ(format.run.glTotalClaims, 0);
  EXPECT_EQ(format.run.giDetailSize, 100) << "grown by 5 from 20";
  Group();
  EXPECT_NE(Log().find("CheckChargeBreak = true because Detail Lines > 100"), std::string::npos);
  EXPECT_EQ(format.run.glTotalClaims, 1);
}

TEST_F(ClaimBreaksTest, ADiagnosisBeyondTwelveBreaks) {
  Top();
  // Twelve distinct diagnoses over three groups.
  Group({{28, "D01"}, {31, "D02"}, {34, "D03"}, {37, "D04"}, {40, "D05"}});
  Group({{28, "D06"}, {31, "D07"}, {34, "D08"}, {37, "D09"}, {40, "D10"}});
  Group({{28, "D11"}, {31, "D12"}});
  Group({{28, "D03"}, {31, "D12"}});  // all listed already: joins
  EXPECT_EQ(format.run.glTotalClaims, 0);
  EXPECT_EQ(format.run.gDiagArray[11].sCode, "D12");
  Group({{28, "D01"}, {31, "D13"}});  // one more: breaks
  std::string log = Log();
  EXPECT_NE(log.find("  iNeed =  1  iOpen =  0\nDoesDiagnosisCauseOverFlow = True\n"
                     "CheckChargeBreak = true because Diagnosis Causes Overflow"),
            std::string::npos);
  EXPECT_EQ(format.run.glTotalClaims, 1);
}

TEST_F(ClaimBreaksTest, TheMonthRule) {
  struct Case {
    std::string first, second;
    const char* reason;  // nullptr: no break
  };
  const Case cases[] = {
      {"12/01/2026", "12/28/2026", nullptr},
      {"12/01/2026", "01/02/2027", "CheckChargeBreak = True because Month changed **"},
      {"", "12/01/2026", "CheckChargeBreak = True because Month changed *"},
      {"", "", nullptr},
  };
  // Each case in a fresh run of its own.
  for (const Case& c : cases) {
    TempFolder caseFolder;
    FormatRun run;
    run.HereIsAMessage("1", caseFolder.Path());
    run.HereIsAMessage("2", "C.837");
    auto send = [&](const std::string& type, const std::string& record) { return run.FormatRecord(RecordKey(type), record); };
    send("1000", BuildRecord("1000", 21, {{1, "P0001"}}));
    send("3101", BuildRecord("3101", 25, {{23, "1"}}));
    for (const std::string& date : {c.first, c.second}) {
      send("6000", Apply(BuildCharge(102), {{53, date.empty() ? "." : date}, {70, "1"}, {28, "4011"}}));
      send("6990", BuildRecord("6990", 1));
    }
    run.CloseLog();
    std::string log = ReadFile(caseFolder.File("SLV_NEIC_I5_Format.Log"));
    if (c.reason == nullptr) {
      EXPECT_EQ(log.find("CheckChargeBreak = True"), std::string::npos) << c.first << " / " << c.second;
    } else {
      EXPECT_NE(log.find(std::string(c.reason) + "\n"), std::string::npos) << c.first << " / " << c.second;
    }
  }
}

TEST_F(ClaimBreaksTest, AChangedLocatorOpensANewBillingProviderLoop) {
  Top();
  Group();
  // The facility's locator code (grid value 03) differs from the insurance's (empty, "000").
  Group({}, {{"6200", BuildRecord("6200", 18, {{1, "FAC1"}, {15, "7"}})}});
  std::string log = Log();
  EXPECT_NE(log.find("This Locator = 007  Last Locator = 000\n CheckBreak saw that locator changed"), std::string::npos);
  Group({}, {{"6200", BuildRecord("6200", 18, {{1, "FAC1"}, {15, "7"}})}});
  End();
  const std::string claims = Claims();
  EXPECT_EQ(Count(claims, "~ST*837*"), 2u) << claims;
  EXPECT_EQ(Count(claims, "~SE*"), 2u);
}

TEST_F(ClaimBreaksTest, ANewInsuranceWithTheSameProviderNumberKeepsTheBillingProviderLoop) {
  Top();
  Group();
  Insurance("INS002", "PRV456");
  Group();
  Insurance("INS003", "PRV999");  // billing level "1" selects the provider's number: changed
  Group();
  End();
  const std::string claims = Claims();
  EXPECT_EQ(format.run.glTotalClaims, 3);
  EXPECT_EQ(Count(claims, "~ST*837*"), 2u) << claims;
  EXPECT_NE(claims.find("*420001~ST*837*420002*"), std::string::npos);
  EXPECT_NE(claims.find("*420002~GE*2*420001~IEA*1*000000042~"), std::string::npos);
}

// A billed insurance other than 1 to 4 is refused with the charge, which holds its claim back.
TEST_F(ClaimBreaksTest, ABilledSequenceOutsideOneToFourIsRefused) {
  Top();
  for (const char* sequence : {"0", "5"}) {
    EXPECT_EQ(Send("6000", Apply(BuildCharge(102), {{70, sequence}})), 1);
    EXPECT_EQ(format.GetAMessage(1), " 3//Record " + std::to_string(format.run.glRecordCount) +
                                         " (type 6000), field 70 (billed insurance) \"" + sequence +
                                         "\": expected billing sequence: 1, 2, 3 or 4; the record is refused//");
    Send("6990", BuildRecord("6990", 1));
  }
  EXPECT_EQ(format.ProcessEndOfFile(), 1);
  EXPECT_NE(format.GetAMessage(1).find("1 claim was held back, not written (the messages before say why): patient account PT1"), std::string::npos) << format.GetAMessage(1);
}

TEST_F(ClaimBreaksTest, AChargeNumberBeyondRangeIsReportedAndTheLineKept) {
  Top();
  std::vector<std::string> boxes;
  format.run.diag.SetMessageBox([&](const std::string& text) { boxes.push_back(text); });
  EXPECT_EQ(Group({{1, std::string(400, '9')}}), 0);
  EXPECT_EQ(format.GetAMessage(1), " 3//SLV_NEIC_I5_Format.Dll BuildLineItemControlNumber() Error:  6 Overflow//");
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(format.run.DETAILArray[0].sInUse, "Y");
}

TEST_F(ClaimBreaksTest, AFatalErrorFromTheHostWritesNoTrailer) {
  Top();
  Group();
  format.HereIsAMessage("3", "Y");
  EXPECT_EQ(End(), 0);
  EXPECT_EQ(Claims(), "");
  EXPECT_NE(ReadFile(folder.File("SLV_NEIC_I5_Format.Log")).find("VC++ says there was a Fatal Error (or zero records)"),
            std::string::npos);
}

TEST_F(ClaimBreaksTest, AnOtherInsurancesCrossoverIndicatorIsItsFirstCharacter) {
  Top();
  Group({{70, "2"}}, {{"6310", BuildRecord("6310", 78, {{1, "OI1"}, {2, "04402"}, {52, "MCR"}, {67, "YES, CROSSED"}})}});
  const InsInfo& other = *format.run.DETAILArray[0].insurances.GetInsInfo(1);
  EXPECT_TRUE(other.bUsed);
  EXPECT_EQ(other.sCrossOver, "Y");
  EXPECT_EQ(other.sNUVInsuranceCategoryCd, "MCR");
}

// A line shows the records of the group it was made from, whatever groups and claims follow:
// each line's drug (charge field 8, read from the line's charge) is written once, in line order,
// and the lines of the next claim show their own groups.
TEST_F(ClaimBreaksTest, EachLineKeepsTheRecordsOfItsOwnGroup) {
  Top();
  Group({{8, "11111111111"}, {122, "1"}, {123, "UN"}, {125, "."}});
  Group({{8, "22222222222"}, {122, "1"}, {123, "UN"}, {125, "."}});
  Patient();  // a break: the next groups make the next claim
  Group({{8, "33333333333"}, {122, "1"}, {123, "UN"}, {125, "."}});
  ASSERT_EQ(format.run.DETAILArray[0].charge().sLineNDCCode(), "33333333333");
  EXPECT_EQ(format.run.DETAILArray[1].charge().sLineNDCCode(), "") << "a line not in use shows no group";
  Group({{8, "44444444444"}, {122, "1"}, {123, "UN"}, {125, "."}});
  ASSERT_EQ(End(), 0);
  const std::string claims = Claims();
  size_t previous = 0;
  for (const char* drug : {"LIN**N4*11111111111~", "LIN**N4*22222222222~", "LIN**N4*33333333333~",
                           "LIN**N4*44444444444~"}) {
    EXPECT_EQ(Count(claims, drug), 1u) << drug;
    const size_t at = claims.find(drug);
    EXPECT_TRUE(at != std::string::npos && at > previous) << drug << " out of order";
    previous = at;
  }
  EXPECT_EQ(format.run.glTotalClaims, 2);
}

}  // namespace
}  // namespace slv837i
