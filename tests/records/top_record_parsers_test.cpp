// The parsers of the top-level records — practice, submitter, billing provider, insurance,
// calculation and break preferences, patient, subscriber and extension data — on a run without a
// database: required counts, optional fields and groups, the per-field rules, grid lines in the log
// and the failure of a record that ends too early.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser_fixture.h"
#include "records/record_parsers.h"

namespace slv837i {
namespace {

using testing::BuildRecord;
using testing::FillWithOld;
using testing::GridLine;
using testing::SubscriptError;

class TopRecordParsersTest : public testing::ParserTest {};

// ---------------------------------------------------------------------------------------------
// Practice

// A practice record with every field: grid values 06 to 15 in fields 34 to 43.
std::string FullPractice(const std::string& country = "CANADA", const std::string& payToCountry = "GERMANY") {
  return BuildRecord("1000", 44,
                     {{1, "P0001"},        {2, "LAKESIDE MEDICAL CENTER"}, {3, "1200 SHORE DRIVE"}, {4, "SUITE 300"},
                      {5, "MADISON"},      {6, "WI"},                      {7, "537031234"},        {8, "608"},
                      {9, "5551200"},      {10, "12"},                     {11, "F11"},             {12, "F12"},
                      {13, "39-1234567"},  {14, "F14"},                    {15, "LEG77"},           {16, "B01"},
                      {17, "131"},         {18, "3"},                      {19, "1"},               {20, "S05"},
                      {21, "F21"},         {22, "282N00000X"},             {23, "F23"},             {24, "1234567893"},
                      {25, country},       {26, "F26"},                    {27, "PO BOX 1400"},     {28, "DEPT 9"},
                      {29, "MADISON"},     {30, "WI"},                     {31, "537011400"},       {32, payToCountry},
                      {33, "F33"},         {34, "G06"},                    {35, "G07"},             {36, "G08"},
                      {37, "G09"},         {38, "G10"},                    {39, "G11"},             {40, "G12"},
                      {41, "G13"},         {42, "G14"},                    {43, "G15"}});
}

TEST_F(TopRecordParsersTest, PracticeWithEveryField) {
  PracticeRec practice;
  FillWithOld(practice);
  ASSERT_EQ(ParsePracticeRec(Context(), FullPractice(), practice), 0);

  EXPECT_EQ(practice.sRecType(), "1000");
  EXPECT_EQ(practice.sPracticeId(), "P0001");
  EXPECT_EQ(practice.sName(), "LAKESIDE MEDICAL CENTER");
  EXPECT_EQ(practice.sZip(), "537031234");
  EXPECT_EQ(practice.sTaxId(), "39-1234567");
  EXPECT_EQ(practice.sLegacyId(), "") << "a legacy identifier never reaches the structure";
  EXPECT_EQ(practice.sGrid01(), "B01");
  EXPECT_EQ(practice.sGrid05(), "S05");
  EXPECT_EQ(practice.sField21(), "F21");
  EXPECT_EQ(practice.sTaxonomy(), "282N00000X");
  EXPECT_EQ(practice.sNPI(), "1234567893");
  EXPECT_EQ(practice.sCountry(), "CA");
  EXPECT_EQ(practice.sField26(), "F26");
  EXPECT_EQ(practice.sPayToAddress1(), "PO BOX 1400");
  EXPECT_EQ(practice.sPayToZip(), "537011400");
  EXPECT_EQ(practice.sPayToCountry(), "DE");
  EXPECT_EQ(practice.sField33(), "F33");
  EXPECT_EQ(practice.sGrid06(), "G06");
  EXPECT_EQ(practice.sGrid15(), "G15");
  EXPECT_EQ(practice.sNPIFromRecord(), "1234567893");
  for (size_t slot = 45; slot <= 51; ++slot)
    EXPECT_EQ(practice.slot[slot], "OLD") << "without a database the address lookup leaves slot " << slot;
  EXPECT_EQ(Message(1), "END");

  std::string grid = "ParsePracticeRec\n\n=== Practice Grid Values ===\n";
  const char* values[] = {"B01", "131", "3",   "1",   "S05", "G06", "G07", "G08",
                          "G09", "G10", "G11", "G12", "G13", "G14", "G15"};
  for (int i = 0; i < 15; ++i) grid += GridLine("Field " + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), values[i]);
  EXPECT_TRUE(LogHas(grid + "\n")) << Log();
}

TEST_F(TopRecordParsersTest, PracticeOfTwentyOneFieldsLeavesTheOptionalSlotsEmpty) {
  PracticeRec practice;
  FillWithOld(practice);
  ASSERT_EQ(ParsePracticeRec(Context(), BuildRecord("1000", 21, {{1, "P0001"}, {2, "O'Brien & Sons, Inc."}, {15, "LEG77"}}),
                             practice),
            0);
  EXPECT_EQ(practice.sName(), "O'BRIEN & SONS, INC.") << "the name is filtered";
  EXPECT_EQ(practice.sAddress1(), "") << "a \".\" is an empty field";
  EXPECT_EQ(practice.sLegacyId(), "");
  for (size_t slot = 21; slot <= 44; ++slot) EXPECT_EQ(practice.slot[slot], "") << "slot " << slot;
  for (size_t slot = 45; slot <= 51; ++slot) EXPECT_EQ(practice.slot[slot], "OLD") << "slot " << slot;
}

TEST_F(TopRecordParsersTest, PracticeCountries) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {{"United States", ""}, {"USA", ""},    {"US", ""},         {"1.0", ""},       {"CANADA", "CA"},
                        {"2.0", "CA"},         {"GERMANY", "DE"}, {"Canada", "Canada"}, {"MX", "MX"}};
  for (const Case& c : cases) {
    PracticeRec practice;
    ASSERT_EQ(ParsePracticeRec(Context(), FullPractice(c.sent, c.sent), practice), 0) << c.sent;
    EXPECT_EQ(practice.sCountry(), c.stored) << c.sent;
    EXPECT_EQ(practice.sPayToCountry(), c.stored) << c.sent;
  }
}

TEST_F(TopRecordParsersTest, PracticeFieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  // Required 0 to 20; 21 to 25 one by one; group B 26 to 33; group C 34 to 43.
  const Case cases[] = {{20, 3}, {21, 0}, {24, 0}, {25, 0}, {27, 3}, {30, 3}, {33, 3},
                        {34, 0}, {35, 3}, {43, 3}, {44, 0}, {50, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    PracticeRec practice;
    EXPECT_EQ(ParsePracticeRec(Context(), BuildRecord("1000", c.count, {{1, "P0001"}}), practice), c.status) << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParsePracticeRec() Error: ") : "END") << c.count;
  }
}

TEST_F(TopRecordParsersTest, PracticeEndingInsideGroupBFailsAndKeepsWhatItFilled) {
  PracticeRec practice;
  FillWithOld(practice);
  const std::string record = BuildRecord(
      "1000", 30, {{1, "P0001"}, {2, "Lakeside Clinic"}, {15, "LEG77"}, {24, "1234567893"}, {25, "CANADA"},
                   {26, "F26"}, {27, "PO BOX 1400"}, {28, "DEPT 9"}, {29, "MADISON"}});
  EXPECT_EQ(ParsePracticeRec(Context(), record, practice), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParsePracticeRec() Error: "));
  EXPECT_EQ(Message(2), "END");
  EXPECT_TRUE(LogHas("SLV_NEIC_I5_Format.Dll ParsePracticeRec() Error:  9 Subscript out of range\n"));

  EXPECT_EQ(practice.sName(), "LAKESIDE CLINIC") << "the punctuation rules run on the failure path too";
  EXPECT_EQ(practice.sLegacyId(), "");
  EXPECT_EQ(practice.sNPI(), "1234567893");
  EXPECT_EQ(practice.sCountry(), "CA");
  EXPECT_EQ(practice.sField26(), "F26");
  EXPECT_EQ(practice.sPayToAddress1(), "PO BOX 1400");
  EXPECT_EQ(practice.sPayToAddress2(), "DEPT 9");
  EXPECT_EQ(practice.sPayToCity(), "MADISON");
  for (size_t slot = 30; slot <= 51; ++slot) EXPECT_EQ(practice.slot[slot], "OLD") << "slot " << slot;
}

TEST_F(TopRecordParsersTest, NPIsAreDroppedBeforeTheNPIStartDate) {
  struct Case {
    Date today;
    std::string npi;
  };
  const Case cases[] = {{{2006, 12, 31}, ""}, {{2007, 1, 1}, "1234567893"}, {{2026, 12, 1}, "1234567893"}};
  for (const Case& c : cases) {
    run.clock.Fix(DateTime{c.today, 8, 0, 0});
    PracticeRec practice;
    ASSERT_EQ(ParsePracticeRec(Context(), FullPractice(), practice), 0);
    EXPECT_EQ(practice.sNPI(), c.npi) << c.today.year;
    EXPECT_EQ(practice.sNPIFromRecord(), c.npi) << "taken after the start-date rule";
    BProviderRec provider;
    ASSERT_EQ(ParseBProviderRec(Context(), BuildRecord("2000", 33, {{27, "1306849450"}}), provider), 0);
    EXPECT_EQ(provider.sNPI(), c.npi.empty() ? "" : "1306849450") << c.today.year;
  }
}

TEST_F(TopRecordParsersTest, PendingNPILegacyNotesAreLoggedOnce) {
  refdata.npiLegacy.notes = "\n** Opening NPILegacy From DB\n  RecordCount = 3";
  PracticeRec practice;
  ASSERT_EQ(ParsePracticeRec(Context(), FullPractice(), practice), 0);
  ASSERT_EQ(ParsePracticeRec(Context(), FullPractice(), practice), 0);
  const std::string log = Log();
  const std::string withNotes = "ParsePracticeRec\n\n** Opening NPILegacy From DB\n  RecordCount = 3\n\n=== Practice";
  EXPECT_NE(log.find(withNotes), std::string::npos) << log;
  EXPECT_NE(log.find("ParsePracticeRec\n\n=== Practice", log.find(withNotes) + 1), std::string::npos)
      << "the second practice finds no notes";
  EXPECT_EQ(refdata.npiLegacy.notes, "");
}

// ---------------------------------------------------------------------------------------------
// Submitter

TEST_F(TopRecordParsersTest, SubmitterOfThirtyFieldsLeavesGroupsAAndBEmpty) {
  SubmitterRec submitter;
  FillWithOld(submitter);
  ASSERT_EQ(ParseSubmitterRec(Context(), BuildRecord("1050", 30, {{1, "LKSD01"}, {2, "NOWRAP"}, {3, "LAKESIDE*BILLING"},
                                                                   {13, "133052274"}, {25, "S0001"}, {29, "F29"}}),
                              submitter),
            0);
  EXPECT_EQ(submitter.sSubmitterId(), "LKSD01");
  EXPECT_EQ(submitter.sOutputOption(), "NOWRAP");
  EXPECT_EQ(submitter.sSubmitterName(), "LAKESIDEBILLING") << "the name is filtered";
  EXPECT_EQ(submitter.sReceiverId(), "133052274");
  EXPECT_EQ(submitter.sDefaultSiteId(), "S0001");
  EXPECT_EQ(submitter.sField29(), "F29");
  for (size_t slot = 30; slot <= 34; ++slot) EXPECT_EQ(submitter.slot[slot], "") << "slot " << slot;
  EXPECT_TRUE(LogHas("ParseSubmitterRec()\n"));
}

TEST_F(TopRecordParsersTest, SubmitterWithBothGroups) {
  SubmitterRec submitter;
  ASSERT_EQ(ParseSubmitterRec(Context(), BuildRecord("1050", 35, {{1, "LKSD01"}, {30, "F30"}, {31, "P8"}, {32, "WEBMD"},
                                                                   {33, "GSSEND"}, {34, "GSRECV"}}),
                              submitter),
            0);
  EXPECT_EQ(submitter.sSubmitterId(), "LKSD01") << "the switch is applied by the dispatch, not the parser";
  EXPECT_EQ(submitter.sField30(), "F30");
  EXPECT_EQ(submitter.sIdSwitch(), "P8");
  EXPECT_EQ(submitter.sReceiverName(), "WEBMD");
  EXPECT_EQ(submitter.sGSSenderId(), "GSSEND");
  EXPECT_EQ(submitter.sGSReceiverId(), "GSRECV");
}

TEST_F(TopRecordParsersTest, SubmitterFieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  const Case cases[] = {{29, 3}, {30, 0}, {31, 3}, {32, 0}, {33, 3}, {34, 3}, {35, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    SubmitterRec submitter;
    EXPECT_EQ(ParseSubmitterRec(Context(), BuildRecord("1050", c.count), submitter), c.status) << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParseSubmitterRec() Error: ") : "END") << c.count;
  }
}

// ---------------------------------------------------------------------------------------------
// Billing provider

std::string FullProvider(const std::string& gender, const std::string& genderText, const std::string& grid01) {
  return BuildRecord("2000", 55,
                     {{1, "PR0001"},       {2, "ROBERT"},     {3, "JONES"},     {4, "A"},           {7, "123456789"},
                      {8, gender},         {9, genderText},   {10, "1200 SHORE DRIVE"},             {12, "MADISON"},
                      {24, "391234567"},   {25, "F25"},       {26, "LEG26"},    {27, "1306849450"}, {28, grid01},
                      {29, "G02"},         {32, "G05"},       {33, "F33"},      {34, "207P00000X"}, {35, "USA"},
                      {36, "F36"},         {37, "PO BOX 9"},  {41, "53701"},    {42, "CANADA"},     {43, "F43"},
                      {44, "G06"},         {53, "G15"},       {54, "F54"}});
}

TEST_F(TopRecordParsersTest, BillingProviderWithEveryField) {
  BProviderRec provider;
  FillWithOld(provider);
  ASSERT_EQ(ParseBProviderRec(Context(), FullProvider("M", "MALE", "BP100 / BP200"), provider), 0);
  EXPECT_EQ(provider.sProviderId(), "PR0001");
  EXPECT_EQ(provider.sLastName(), "JONES");
  EXPECT_EQ(provider.sSSN(), "123456789");
  EXPECT_EQ(provider.sTaxId(), "391234567");
  EXPECT_EQ(provider.sField25(), "F25");
  EXPECT_EQ(provider.sLegacyId(), "") << "a legacy identifier never reaches the structure";
  EXPECT_EQ(provider.sNPI(), "1306849450");
  EXPECT_EQ(provider.sGrid01(), "BP100");
  EXPECT_EQ(provider.sGrid01Second(), "BP200") << "set by the parser, not from field 54";
  EXPECT_EQ(provider.sGrid05(), "G05");
  EXPECT_EQ(provider.sField33(), "F33");
  EXPECT_EQ(provider.sTaxonomy(), "207P00000X");
  EXPECT_EQ(provider.sCountry(), "");
  EXPECT_EQ(provider.sField36(), "F36");
  EXPECT_EQ(provider.sPayToAddress1(), "PO BOX 9");
  EXPECT_EQ(provider.sPayToZip(), "53701");
  EXPECT_EQ(provider.sPayToCountry(), "CA");
  EXPECT_EQ(provider.sField43(), "F43");
  EXPECT_EQ(provider.sGrid06(), "G06");
  EXPECT_EQ(provider.sGrid15(), "G15");

  // The grid is logged before value 01 is split.
  std::string grid = "ParseBProviderRec()\n\n=== Billing Provider Grid Values ===\n" +
                     GridLine("Field 01", "BP100 / BP200") + GridLine("Field 02", "G02") + GridLine("Field 03", "") +
                     GridLine("Field 04", "") + GridLine("Field 05", "G05") + GridLine("Field 06", "G06");
  EXPECT_TRUE(LogHas(grid)) << Log();
  EXPECT_TRUE(LogHas(GridLine("Field 15", "G15") + "\n"));
}

TEST_F(TopRecordParsersTest, BillingProviderGender) {
  struct Case {
    std::string gender, text, storedGender, storedText;
  };
  const Case cases[] = {{"X", "OTHER", "U", "UNKNOWN"}, {".", "NONE", "U", "UNKNOWN"}, {"f", "female", "U", "UNKNOWN"},
                        {"F", "FEMALE", "F", "FEMALE"}, {"M", "MALE", "M", "MALE"}};
  for (const Case& c : cases) {
    BProviderRec provider;
    ASSERT_EQ(ParseBProviderRec(Context(), FullProvider(c.gender, c.text, "BP100"), provider), 0) << c.gender;
    EXPECT_EQ(provider.sGender(), c.storedGender) << c.gender;
    EXPECT_EQ(provider.sGenderText(), c.storedText) << c.gender;
  }
}

TEST_F(TopRecordParsersTest, BillingProviderGridValue01IsSplitAtItsFirstSlash) {
  struct Case {
    std::string sent, first, second;
  };
  const Case cases[] = {{"BP100 / BP200", "BP100", "BP200"}, {"A/B/C", "A", "B/C"}, {"SOLO", "SOLO", ""}};
  for (const Case& c : cases) {
    BProviderRec provider;
    ASSERT_EQ(ParseBProviderRec(Context(), FullProvider("F", "FEMALE", c.sent), provider), 0) << c.sent;
    EXPECT_EQ(provider.sGrid01(), c.first) << c.sent;
    EXPECT_EQ(provider.sGrid01Second(), c.second) << c.sent;
  }
}

TEST_F(TopRecordParsersTest, BillingProviderOfRequiredFieldsOnly) {
  BProviderRec provider;
  FillWithOld(provider);
  ASSERT_EQ(ParseBProviderRec(Context(), BuildRecord("2000", 33, {{8, "F"}, {9, "FEMALE"}, {26, "LEG26"}}), provider), 0);
  EXPECT_EQ(provider.sLegacyId(), "");
  for (size_t slot = 33; slot <= 54; ++slot) EXPECT_EQ(provider.slot[slot], "") << "slot " << slot;
}

TEST_F(TopRecordParsersTest, BillingProviderFieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  // Required 0 to 32; 33 to 35 one by one; group B 36 to 43; group C 44 to 53.
  const Case cases[] = {{32, 3}, {34, 0}, {36, 0}, {37, 3}, {43, 3}, {44, 0}, {45, 3}, {53, 3}, {54, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    BProviderRec provider;
    EXPECT_EQ(ParseBProviderRec(Context(), BuildRecord("2000", c.count), provider), c.status) << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParseBProviderRec()   Error: ") : "END") << c.count;
  }
}

// ---------------------------------------------------------------------------------------------
// Insurance

struct InsuranceParse {
  InsuranceRec insurance;
  PracticeRec practice;
  BProviderRec provider;
};

// The payer flags in their order, with the codes that set each.
struct FlagCase {
  bool InsuranceRec::*flag;
  std::vector<std::string> codes;
};
const FlagCase kFlags[] = {
    {&InsuranceRec::bPayerSKCT0, {"SKCT0"}},
    {&InsuranceRec::bPayerSKMA0, {"SKMA0"}},
    {&InsuranceRec::bPayerSKDC0, {"SKDC0"}},
    {&InsuranceRec::bPayer12B76, {"12B76", "SB570"}},
    {&InsuranceRec::bPayerSKDE0, {"SKDE0"}},
    {&InsuranceRec::bPayerSKIL0, {"SKIL0"}},
    {&InsuranceRec::bPayerSKSC0, {"SKSC0"}},
    {&InsuranceRec::bPayerSMMA0, {"SMMA0"}},
    {&InsuranceRec::bPayerSKNC0, {"SKNC0"}},
    {&InsuranceRec::bPayerSKNJ0, {"SKNJ0", "12006"}},
    {&InsuranceRec::bPayer12B35, {"12B35"}},
    {&InsuranceRec::bPayer12B38, {"12B38", "12X17", "12X18", "12X19", "12X20"}},
    {&InsuranceRec::bPayer12M35, {"12M35", "SMNY0"}},
    {&InsuranceRec::bPayerSMNY1, {"SMNY1"}},
    {&InsuranceRec::bPayerSMNY2, {"SMNY2"}},
    {&InsuranceRec::bPayerSKNY0, {"SKNY0", "12K35"}},
    {&InsuranceRec::bPayerSKOH0, {"SKOH0"}},
    {&InsuranceRec::bPayerSMOH0, {"SMOH0"}},
    {&InsuranceRec::bPayerCB865, {"CB865", "12881"}},
    {&InsuranceRec::bPayerSKPA0, {"SKPA0"}},
    {&InsuranceRec::bPayerSKVT0, {"SKVT0"}},
};

// The flags that are set, by their first code.
std::vector<std::string> SetFlags(const InsuranceRec& insurance) {
  std::vector<std::string> set;
  for (const FlagCase& f : kFlags)
    if (insurance.*f.flag) set.push_back(f.codes.front());
  return set;
}

TEST_F(TopRecordParsersTest, AnEmptyPayerIdTakesTheAlternateOneBeforeTheFlagsAreSet) {
  InsuranceParse p;
  ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 37, {{1, "INS001"}, {36, "SKNY0"}}), p.insurance, p.practice,
                              p.provider),
            0);
  EXPECT_EQ(p.insurance.sPayerId(), "SKNY0");
  EXPECT_EQ(p.insurance.sAltPayerId(), "SKNY0");
  EXPECT_TRUE(p.insurance.bPayerSKNY0);
  EXPECT_EQ(SetFlags(p.insurance), std::vector<std::string>{"SKNY0"});
  EXPECT_TRUE(LogHas("=== Billing Insurance Grid Values ===\n" + GridLine("Ins Field 01", "")))
      << "the grid is logged before the fallback";
}

TEST_F(TopRecordParsersTest, PayerFlags) {
  for (const FlagCase& f : kFlags) {
    for (const std::string& code : f.codes) {
      InsuranceParse p;
      p.insurance.bPayerSKCT0 = true;  // every flag is worked out anew
      ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 33, {{2, code}}), p.insurance, p.practice, p.provider), 0);
      EXPECT_EQ(SetFlags(p.insurance), std::vector<std::string>{f.codes.front()}) << code;
    }
  }
  // Exact: a prefix or a longer id sets no flag. A lower-case payer id reaches the flags as
  // capitals (the filter keeps its letters so).
  for (const std::string code : {"skny0", "Skny0"}) {
    InsuranceParse p;
    ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 33, {{2, code}}), p.insurance, p.practice, p.provider), 0);
    EXPECT_EQ(SetFlags(p.insurance), std::vector<std::string>{"SKNY0"}) << code;
  }
  for (const std::string code : {"SKNY", "SKNY00", "."}) {
    InsuranceParse p;
    ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 33, {{2, code}}), p.insurance, p.practice, p.provider), 0);
    EXPECT_EQ(SetFlags(p.insurance), std::vector<std::string>{}) << code;
  }
}

TEST_F(TopRecordParsersTest, InsuranceOfRequiredFieldsOnlyStillLogsEveryGridLine) {
  InsuranceParse p;
  FillWithOld(p.insurance);
  ASSERT_EQ(ParseInsuranceRec(Context(),
                              BuildRecord("3000", 33, {{1, "INS001"}, {2, "04402"}, {3, "MEDICARE*PART A"}, {14, "Y"},
                                                       {17, "GRP123"}, {18, "PRV456 / PRV457"}, {19, "MA"}, {21, "I02"},
                                                       {25, "131"}, {29, "MCB1"}, {31, "N"}, {32, "P05"}}),
                              p.insurance, p.practice, p.provider),
            0);
  EXPECT_EQ(p.insurance.sPayerName(), "MEDICAREPART A") << "filtered";
  EXPECT_EQ(p.insurance.sOver90Indicator(), "Y");
  EXPECT_EQ(p.insurance.sInsuranceType(), "MA");
  EXPECT_EQ(p.insurance.sPrvGrid01(), "PRV456");
  EXPECT_EQ(p.insurance.sPrvGrid01Second(), "PRV457");
  for (size_t slot = 33; slot <= 67; ++slot) EXPECT_EQ(p.insurance.slot[slot], "") << "slot " << slot;

  std::string grid = "ParseInsuranceRec()\n\n=== Billing Insurance Grid Values ===\n";
  auto lines = [&](const std::string& prefix, std::vector<std::string> first) {
    first.resize(15);
    for (int i = 0; i < 15; ++i)
      grid += GridLine(prefix + (i < 9 ? "0" : "") + std::to_string(i + 1), first[i]);
  };
  lines("Ins Field ", {"04402", "I02"});
  lines("Pra Field ", {"GRP123", "131"});
  lines("Prv Field ", {"PRV456 / PRV457", "MCB1", "", "N", "P05"});
  EXPECT_TRUE(LogHas(grid + "\n")) << Log();
}

TEST_F(TopRecordParsersTest, InsuranceWithEveryField) {
  InsuranceParse p;
  ASSERT_EQ(ParseInsuranceRec(Context(),
                              BuildRecord("3000", 68, {{1, "INS001"}, {2, "04402"}, {33, "A"}, {34, "B"}, {35, "F35"},
                                                       {36, "SKNY0"}, {37, "CANADA"}, {38, "I06"}, {47, "I15"},
                                                       {48, "L01"}, {50, "Y"}, {57, "A15"}, {58, "V06"}, {67, "V15"}}),
                              p.insurance, p.practice, p.provider),
            0);
  EXPECT_EQ(p.insurance.sPayerId(), "04402") << "a payer id that is sent is kept";
  EXPECT_EQ(p.insurance.sPraBillingIdFlag(), "A");
  EXPECT_EQ(p.insurance.sPrvBillingIdFlag(), "B");
  EXPECT_EQ(p.insurance.sField35(), "F35");
  EXPECT_EQ(p.insurance.sCountry(), "CA");
  EXPECT_EQ(p.insurance.sInsGrid06(), "I06");
  EXPECT_EQ(p.insurance.sInsGrid15(), "I15");
  EXPECT_EQ(p.insurance.sPraGrid06(), "L01");
  EXPECT_EQ(p.insurance.sPraGrid08(), "Y");
  EXPECT_EQ(p.insurance.sPraGrid15(), "A15");
  EXPECT_EQ(p.insurance.sPrvGrid06(), "V06");
  EXPECT_EQ(p.insurance.sPrvGrid15(), "V15");
  EXPECT_EQ(SetFlags(p.insurance), std::vector<std::string>{});
  EXPECT_TRUE(LogHas(GridLine("Ins Field 06", "I06")));
  EXPECT_TRUE(LogHas(GridLine("Pra Field 06", "L01")));
  EXPECT_TRUE(LogHas(GridLine("Prv Field 15", "V15") + "\n"));
}

TEST_F(TopRecordParsersTest, WithoutAnAlternateNPIThePracticeKeepsTheNPIOfItsRecord) {
  InsuranceParse p;
  p.practice.sPracticeId() = "P0001";
  p.practice.sNPI() = "9999999999";  // chosen for an earlier insurance
  p.practice.sNPIFromRecord() = "1234567893";
  p.provider.sProviderId() = "PR0001";
  ASSERT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", 33, {{1, "INS001"}}), p.insurance, p.practice, p.provider), 0);
  EXPECT_EQ(p.practice.sNPI(), "1234567893");
}

TEST_F(TopRecordParsersTest, InsuranceFieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  // Required 0 to 32; group A 33 and 34; 35 to 37 one by one; group B 38 to 67.
  const Case cases[] = {{32, 3}, {33, 0}, {34, 3}, {35, 0}, {37, 0}, {38, 0}, {39, 3}, {67, 3}, {68, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    InsuranceParse p;
    EXPECT_EQ(ParseInsuranceRec(Context(), BuildRecord("3000", c.count), p.insurance, p.practice, p.provider), c.status)
        << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParseInsuranceRec()   Error: ") : "END") << c.count;
  }
}

// ---------------------------------------------------------------------------------------------
// Calculation and break preferences

TEST_F(TopRecordParsersTest, CalculationPreferences) {
  struct Case {
    std::string record;
    std::string slot12, slot13, slot14;
  };
  const Case cases[] = {
      {BuildRecord("3100", 12, {{6, "1"}}), "0", "0", "0"},  // facility records are then parsed
      {BuildRecord("3100", 13, {{6, "1"}, {12, "5"}}), "5", "0", "0"},
      {BuildRecord("3100", 15, {{6, "1"}, {12, "5"}, {13, "2"}, {14, "7"}}), "5", "2", "7"},
      {BuildRecord("3100", 15, {{6, "1"}}), "", "", ""},  // sent empty is not absent
  };
  for (const Case& c : cases) {
    CalcPrefRec calcPref;
    FillWithOld(calcPref);
    ASSERT_EQ(ParseCalcPrefRec(Context(), c.record, calcPref), 0) << c.record;
    EXPECT_EQ(calcPref.sBillingLevel(), "1");
    EXPECT_EQ(calcPref.sField12(), c.slot12) << c.record;
    EXPECT_EQ(calcPref.sFacilityUse(), c.slot13) << c.record;
    EXPECT_EQ(calcPref.sField14(), c.slot14) << c.record;
  }
  CalcPrefRec calcPref;
  ASSERT_EQ(ParseCalcPrefRec(Context(), BuildRecord("3100", 12, {{8, "a*B"}, {9, "a*B"}}), calcPref), 0);
  EXPECT_EQ(calcPref.sField08(), "a*B");
  EXPECT_EQ(calcPref.sField09(), "AB") << "field 9 is filtered";

  EXPECT_EQ(ParseCalcPrefRec(Context(), BuildRecord("3100", 11), calcPref), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseCalcPrefRec()  Error: "));
}

TEST_F(TopRecordParsersTest, BreakPreferences) {
  BreakPrefRec breakPref;
  ASSERT_EQ(ParseBreakPrefRec(Context(), BuildRecord("3101", 25, {{4, "1"}, {23, "1"}, {24, "a*b"}}), breakPref), 0);
  EXPECT_EQ(breakPref.sBreakOnCaseId(), "1");
  EXPECT_EQ(breakPref.sBreakOnMonth(), "1");
  EXPECT_EQ(breakPref.sBreakEachCharge(), "a*b") << "no field is filtered";
  EXPECT_EQ(breakPref.sBreakOnReferral(), "");
  EXPECT_TRUE(LogHas("ParseBreakPrefRec()\n"));

  EXPECT_EQ(ParseBreakPrefRec(Context(), BuildRecord("3101", 24), breakPref), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseBreakPrefRec()   Error: "));
}

// ---------------------------------------------------------------------------------------------
// Patient

TEST_F(TopRecordParsersTest, PatientOfFiftyFieldsLeavesTheLastSlotsEmpty) {
  PatientRec patient;
  FillWithOld(patient);
  ASSERT_EQ(ParsePatientRec(Context(), BuildRecord("4000", 50, {{1, "PT000117"}, {3, "Jane"}, {4, "DOE"}, {8, "04/12/1956"},
                                                               {10, "X"}, {11, "OTHER"}, {19, "ACME*CORP"}, {35, "53704"},
                                                               {49, "F49"}}),
                            patient),
            0);
  EXPECT_EQ(patient.sAccountNo(), "PT000117");
  EXPECT_EQ(patient.sFirstName(), "JANE") << "filtered";
  EXPECT_EQ(patient.sLastName(), "DOE");
  EXPECT_EQ(patient.sBirthDate(), "04/12/1956");
  EXPECT_EQ(patient.sGender(), "U");
  EXPECT_EQ(patient.sGenderText(), "UNKNOWN");
  EXPECT_EQ(patient.sOrgName(), "ACMECORP");
  EXPECT_EQ(patient.sZip(), "53704");
  EXPECT_EQ(patient.sField49(), "F49");
  for (size_t slot = 50; slot <= 53; ++slot) EXPECT_EQ(patient.slot[slot], "") << "slot " << slot;
  EXPECT_TRUE(LogHas("ParsePatientRec()\n"));
}

TEST_F(TopRecordParsersTest, PatientCountries) {
  PatientRec patient;
  ASSERT_EQ(ParsePatientRec(Context(), BuildRecord("4000", 54, {{10, "F"}, {11, "FEMALE"}, {50, "F50"}, {51, "USA"},
                                                               {52, "CANADA"}, {53, "F53"}}),
                            patient),
            0);
  EXPECT_EQ(patient.sGender(), "F");
  EXPECT_EQ(patient.sGenderText(), "FEMALE");
  EXPECT_EQ(patient.sField50(), "F50");
  EXPECT_EQ(patient.sCountry(), "");
  EXPECT_EQ(patient.sCountry2(), "CA");
  EXPECT_EQ(patient.sField53(), "") << "never read from the record";
}

TEST_F(TopRecordParsersTest, PatientFieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  const Case cases[] = {{49, 3}, {50, 0}, {51, 0}, {52, 3}, {53, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    PatientRec patient;
    EXPECT_EQ(ParsePatientRec(Context(), BuildRecord("4000", c.count), patient), c.status) << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParsePatientRec()  Error: ") : "END") << c.count;
  }
}

// ---------------------------------------------------------------------------------------------
// Subscriber

TEST_F(TopRecordParsersTest, SubscriberReleaseCodes) {
  struct Case {
    std::string sent, release, patientLoop;
  };
  const Case cases[] = {{"2", "0", "1"}, {"3", "1", "1"}, {"1", "1", "0"}, {".", "", "0"}, {"4", "4", "0"}};
  for (const Case& c : cases) {
    SubscriberRec subscriber;
    FillWithOld(subscriber);
    ASSERT_EQ(ParseSubscriberRec(Context(), BuildRecord("5000", 65, {{11, c.sent}}), subscriber), 0) << c.sent;
    EXPECT_EQ(subscriber.sReleaseInfo(), c.release) << c.sent;
    EXPECT_EQ(subscriber.sPatientLoopFlag(), c.patientLoop) << c.sent;
  }
}

TEST_F(TopRecordParsersTest, SubscriberStateAndCountry) {
  struct Case {
    std::string sent, state, country;
  };
  const Case cases[] = {{"NY~US", "NY", "US"}, {"NY", "NY", ""}, {"ON~CA", "ON", "CA"}};
  for (const Case& c : cases) {
    SubscriberRec subscriber;
    FillWithOld(subscriber);
    ASSERT_EQ(ParseSubscriberRec(Context(), BuildRecord("5000", 65, {{38, c.sent}}), subscriber), 0) << c.sent;
    EXPECT_EQ(subscriber.sState(), c.state) << c.sent;
    EXPECT_EQ(subscriber.sCountry(), c.country) << c.sent;
  }
}

TEST_F(TopRecordParsersTest, SubscriberFieldsAfterTheCountryMoveUpOneSlot) {
  SubscriberRec subscriber;
  FillWithOld(subscriber);
  ASSERT_EQ(ParseSubscriberRec(Context(), BuildRecord("5000", 65, {{4, "123456789A"}, {15, "SLF"}, {18, "Jane"},
                                                                   {19, "DOE"}, {25, "Q"}, {26, "QUEER"}, {35, "45 ELM*ST"},
                                                                   {44, "F44"}, {45, "F45"}, {46, "9 OAK ST"}, {47, "F47"},
                                                                   {48, "ALBANY"}, {49, "NY"}, {50, "12207"}, {64, "F64"}}),
                               subscriber),
            0);
  EXPECT_EQ(subscriber.sMemberId(), "123456789A");
  EXPECT_EQ(subscriber.sRelationship(), "SLF");
  EXPECT_EQ(subscriber.sFirstName(), "JANE") << "filtered";
  EXPECT_EQ(subscriber.sGender(), "U");
  EXPECT_EQ(subscriber.sGenderText(), "UNKNOWN");
  EXPECT_EQ(subscriber.sAddress1(), "45 ELMST");
  EXPECT_EQ(subscriber.sField44(), "F44");
  EXPECT_EQ(subscriber.sCountry(), "");
  EXPECT_EQ(subscriber.sField46(), "F45");
  EXPECT_EQ(subscriber.sAltAddress1(), "9 OAK ST");
  EXPECT_EQ(subscriber.sField48(), "F47");
  EXPECT_EQ(subscriber.sAltCity(), "ALBANY");
  EXPECT_EQ(subscriber.sAltState(), "NY");
  EXPECT_EQ(subscriber.sAltZip(), "12207");
  EXPECT_EQ(subscriber.sField65(), "F64");
  EXPECT_EQ(subscriber.sCountryA(), "") << "a record of 65 fields has no country group";
  EXPECT_EQ(subscriber.sCountryB(), "");
  EXPECT_TRUE(LogHas("ParseSubscriberRec()\n"));
}

TEST_F(TopRecordParsersTest, SubscriberCountryGroup) {
  SubscriberRec subscriber;
  ASSERT_EQ(ParseSubscriberRec(Context(), BuildRecord("5000", 67, {{25, "M"}, {26, "MALE"}, {65, "USA"}, {66, "CANADA"}}),
                               subscriber),
            0);
  EXPECT_EQ(subscriber.sGender(), "M");
  EXPECT_EQ(subscriber.sGenderText(), "MALE");
  EXPECT_EQ(subscriber.sCountryA(), "");
  EXPECT_EQ(subscriber.sCountryB(), "CA");

  for (int count : {64, 66}) {
    run.diag.gMsgArray.ClearMessageArray();
    EXPECT_EQ(ParseSubscriberRec(Context(), BuildRecord("5000", count), subscriber), 3) << count;
    EXPECT_EQ(Message(1), SubscriptError(" ParseSubscriber()  Error: ")) << count;
  }
}

// ---------------------------------------------------------------------------------------------
// Extension data

TEST_F(TopRecordParsersTest, ExtensionDataIsPackedAsCodesAndValues) {
  struct Case {
    std::string record, type, data;
  };
  const Case cases[] = {
      {BuildRecord("6020", 5, {{1, "AB"}, {2, "one"}, {3, "CDE"}, {4, "two"}}), "6020", "~ABone~CDEtwo~"},
      {BuildRecord("6022", 3, {{1, "20007"}, {2, "0131"}}), "6022", "~200070131~"},
      {BuildRecord("5010", 3, {{1, "1000123"}, {2, "Y"}}), "5010", "~10001Y~"},  // codes are cut to five
      {BuildRecord("6010", 4, {{1, "AB"}, {3, "CD"}}), "6010", "~AB~CD~"},      // codes without a value
      {BuildRecord("6010", 1), "6010", ""},                                    // the key only
  };
  for (const Case& c : cases) {
    ExtDataRec ext;
    FillWithOld(ext);
    ASSERT_EQ(ExtDataStruct(Context(), c.record, ext), 0) << c.record;
    EXPECT_EQ(ext.sRecType(), c.type) << c.record;
    EXPECT_EQ(ext.sData(), c.data) << c.record;
  }
  EXPECT_TRUE(LogHas("ExtDataStruct()\n"));
}

}  // namespace
}  // namespace slv837i
