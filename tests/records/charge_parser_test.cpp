// The charge record on a run without a database (every service date counts as ICD-10 ready): the
// slot shift after the extra modifiers, optional fields and groups, the ICD-10 values told by the
// record's length, the approval, bill-instruction, zero, comma, revenue-code, extra-modifier, BP
// and note rules, and the choice of the diagnosis code set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "parser_fixture.h"
#include "records/record_parsers.h"

namespace slv837i {
namespace {

using testing::BuildRecord;
using testing::FillWithOld;
using testing::GridLine;
using testing::SubscriptError;

class ChargeParserTest : public testing::ParserTest {
 protected:
  int16_t Parse(const std::string& record) {
    return ParseChargeRec(Context(), record, charge, insurance, FollowedMarker{bFollowed, sFollowedText});
  }

  ChargeRec charge;
  InsuranceRec insurance;
  bool bFollowed = false;
  std::string sFollowedText;
};

const std::string kServiceDate = "12/01/2026";

// A charge record of count fields ("." where no value is given) holding the values given; values
// beyond the count are left out, so that one list of values serves records of several lengths.
std::string ChargeOf(int count, const std::vector<std::pair<int, std::string>>& values) {
  std::vector<std::string> fields(count, ".");
  fields[0] = "6000";
  for (const auto& [n, value] : values)
    if (n < count) fields[n] = value;
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) record += (i ? "//" : "") + fields[i];
  return record;
}

// ---------------------------------------------------------------------------------------------
// Fields and slots

TEST_F(ChargeParserTest, RequiredFieldsOnly) {
  FillWithOld(charge);
  ASSERT_EQ(Parse(BuildRecord("6000", 102, {{1, "1001"}, {6, "99283"}, {53, kServiceDate}, {87, "F87"}, {88, "F88"},
                                            {98, "V"}, {99, "CLAIM7"}, {100, "12.50"}, {101, "F101"}})),
            0);
  EXPECT_EQ(charge.sRecType(), "6000");
  EXPECT_EQ(charge.sField01(), "1001");
  EXPECT_EQ(charge.sProcedureCode(), "99283");
  EXPECT_EQ(charge.sProcGrid05(), "F87");
  EXPECT_EQ(charge.sField91(), "F88") << "from field 88 on, field n is in slot n + 3";
  EXPECT_EQ(charge.sVoidFlag(), "V");
  EXPECT_EQ(charge.sPayerClaimNo(), "CLAIM7");
  EXPECT_EQ(charge.sAmount103(), "12.50");
  EXPECT_EQ(charge.sField104(), "F101");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(charge.sExtraModifier(i), "") << i;
  for (size_t slot = 105; slot <= 142; ++slot)
    EXPECT_EQ(charge.slot[slot], slot == 122 ? "0" : "") << "slot " << slot;
  EXPECT_EQ(charge.sRevenueCode(), "0000");
  EXPECT_EQ(charge.sRevenueCode2(), "");
  EXPECT_EQ(charge.sRecTypeExtra(), "");
  EXPECT_TRUE(LogHas("blanking ICD10's because I have field 129 but more than 180 fields, or dont have 129\n"
                     "ubound is  101\n"));
}

TEST_F(ChargeParserTest, OptionalFieldsAndGroups) {
  ASSERT_EQ(Parse(BuildRecord("6000", 129, {{53, kServiceDate}, {102, "F102"}, {103, "F103"}, {115, "F115"},
                                            {116, "59"}, {117, "F117"}, {118, "F118"}, {119, "F119"}, {120, "F120"},
                                            {121, "F121"}, {122, "3"}, {123, "UN"}, {124, "2"}, {125, "F125"},
                                            {126, "TEXT2"}, {127, "F127"}, {128, "0"}})),
            0);
  EXPECT_EQ(charge.sField105(), "F102");
  EXPECT_EQ(charge.sField106(), "F103");
  EXPECT_EQ(charge.sField118(), "F115");
  EXPECT_EQ(charge.sModifier4(), "59");
  EXPECT_EQ(charge.sField120(), "F117");
  EXPECT_EQ(charge.sField121(), "F118");
  EXPECT_EQ(charge.sField122(), "F119");
  EXPECT_EQ(charge.sField123(), "F120");
  EXPECT_EQ(charge.sField124(), "F121");
  EXPECT_EQ(charge.sNDCQuantity(), "3");
  EXPECT_EQ(charge.sNDCUnit(), "UN");
  EXPECT_EQ(charge.sField127(), "2");
  EXPECT_EQ(charge.sField128(), "F125");
  EXPECT_EQ(charge.sProcedureText2(), "TEXT2");
  EXPECT_EQ(charge.sField130(), "F127");
  EXPECT_EQ(charge.sStripProcFromNote(), "0");
}

TEST_F(ChargeParserTest, FieldCounts) {
  struct Case {
    int count;
    int16_t status;
  };
  // Required 0 to 101; 102 alone; group 103 to 117; 118 and 119 alone; pair 120-121; group 122 to
  // 125; pair 126-127; 128 alone; then the ICD-10 values and the grid values 06 to 15.
  const Case cases[] = {{101, 3}, {102, 0}, {103, 0}, {104, 3}, {117, 3}, {118, 0}, {119, 0}, {120, 0},
                        {121, 3}, {122, 0}, {123, 3}, {125, 3}, {126, 0}, {127, 3}, {128, 0}, {129, 0},
                        {130, 0}, {135, 0}, {140, 0}, {141, 0}, {145, 0}, {150, 0}, {180, 0}, {181, 0}};
  for (const Case& c : cases) {
    run.diag.gMsgArray.ClearMessageArray();
    charge.Clear();
    EXPECT_EQ(Parse(BuildRecord("6000", c.count, {{53, kServiceDate}})), c.status) << c.count;
    EXPECT_EQ(Message(1), c.status == 3 ? SubscriptError(" ParseChargeRec() Error: ") : "END") << c.count;
  }
}

TEST_F(ChargeParserTest, Icd10ValuesByTheRecordsLength) {
  struct Case {
    int count;
    std::string slot132, slot133, slot142, slot143, slot152;
    std::string logLines;
  };
  const std::string blanking = "blanking ICD10's because I have field 129 but more than 180 fields, or dont have 129\n";
  const std::string parsing = "parsing ICD10's because I have field 129 and less than 180 fields\n";
  const Case cases[] = {
      {129, "", "", "", "", "", blanking + "ubound is  128\n"},
      {130, "R079", "", "", "", "", parsing},
      {140, "R079", "A", "X6", "", "", parsing},
      {150, "R079", "A", "X6", "PG06", "PG15", parsing},
      {180, "R079", "A", "X6", "PG06", "PG15", parsing},
      {181, "", "", "", "", "", blanking + "ubound is  180\n"},
  };
  for (const Case& c : cases) {
    charge.Clear();
    const std::string record = ChargeOf(c.count, {{53, kServiceDate}, {129, "R079"}, {130, "A"}, {139, "X6"},
                                                  {140, "PG06"}, {149, "PG15"}});
    ASSERT_EQ(Parse(record), 0) << c.count;
    EXPECT_EQ(charge.sIcd10Field01(), c.slot132) << c.count;
    EXPECT_EQ(charge.sIcd10Field02(), c.slot133) << c.count;
    EXPECT_EQ(charge.sIcd10Field11(), c.slot142) << c.count;
    EXPECT_EQ(charge.sProcGrid06(), c.slot143) << c.count;
    EXPECT_EQ(charge.sProcGrid15(), c.slot152) << c.count;
    EXPECT_EQ(charge.sDiagCodeSet(), "10") << "no ICD-9 codes, and every date is ready without a database";
    EXPECT_EQ(charge.sDiag1(), c.slot132) << c.count;
    EXPECT_TRUE(LogHas("ParseChargeRec()\n** ParseChargeRec  This-followed is now false\n" + c.logLines +
                       "\n=== Charge Procedure Grid Values ===\n"))
        << c.count << "\n"
        << Log();
  }
}

// ---------------------------------------------------------------------------------------------
// Rules

TEST_F(ChargeParserTest, ApprovalsBeginningWithNONEAreDropped) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {{"NONE", ""}, {"NONE ON FILE", ""}, {"NONE123", ""}, {"NON", "NON"}, {"XNONE", "XNONE"},
                        {"AUTH55", "AUTH55"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 102, {{53, kServiceDate}, {61, c.sent}, {62, c.sent}})), 0) << c.sent;
    EXPECT_EQ(charge.sPrimaryApproval(), c.stored) << c.sent;
    EXPECT_EQ(charge.sSecondaryApproval(), c.stored) << c.sent;
  }
}

TEST_F(ChargeParserTest, BillInstructionsAreFramedByTildes) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {{"EM~FP", "~EM~FP~"}, {"EM", "~EM~"}, {".", "~~"}, {"MCDP1~CHAP", "~MCDP1~CHAP~"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 102, {{53, kServiceDate}, {71, c.sent}})), 0) << c.sent;
    EXPECT_EQ(charge.sBillInstructions(), c.stored) << c.sent;
  }
}

TEST_F(ChargeParserTest, ZeroDrugQuantitiesAreDropped) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {{"0", ""}, {"0.00", ""}, {"ABC", ""}, {".", ""}, {"2.5", "2.5"}, {"10", "10"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 126, {{53, kServiceDate}, {122, c.sent}, {123, "UN"}, {124, c.sent}, {125, "0"}})),
              0)
        << c.sent;
    EXPECT_EQ(charge.sNDCQuantity(), c.stored) << c.sent;
    EXPECT_EQ(charge.sField127(), c.stored) << c.sent;
    EXPECT_EQ(charge.sNDCUnit(), "UN");
    EXPECT_EQ(charge.sField128(), "0") << "only slots 125 and 127 follow the zero rule";
  }
}

TEST_F(ChargeParserTest, TextAfterTheSecondCommaOfTheTypeKey) {
  struct Case {
    std::string key, extra;
  };
  const Case cases[] = {
      {"6000", ""},
      {"6000,A", ""},
      {"6000,A,B", "B"},
      {"6000,A,REPLACES 77", "REPLACES 77"},
      {"6000,A,B,CCCCCCCCCCCC", "B,CCCCCCC"},  // as many characters as the third comma's position
      {"6000,A,BBBBBBBBBBBB,C", "BBBBBBBBBBBB,C"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord(c.key, 102, {{53, kServiceDate}})), 0) << c.key;
    EXPECT_EQ(charge.sRecType(), c.key);
    EXPECT_EQ(charge.sRecTypeExtra(), c.extra) << c.key;
  }
}

TEST_F(ChargeParserTest, RevenueCodes) {
  struct Case {
    std::string sent, code, code2;
  };
  const Case cases[] = {{"250", "0250", ""},      {"250/0450", "0250", "0450"}, {"250 / 0450 ", "0250", "0450"},
                        {".", "0000", ""},        {"0320", "0320", ""},        {"12345", "12345", ""},
                        {"1/2/3", "0001", "2/3"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 102, {{53, kServiceDate}, {63, c.sent}})), 0) << c.sent;
    EXPECT_EQ(charge.sRevenueCode(), c.code) << c.sent;
    EXPECT_EQ(charge.sRevenueCode2(), c.code2) << c.sent;
  }
}

TEST_F(ChargeParserTest, ExtraModifiersFillTheEmptyModifiers) {
  struct Case {
    std::string grid02, m1, m2, m3, m4;
    std::string want1, want2, want3, want4;
    std::string left1, left2, left3;
  };
  const Case cases[] = {
      // Modifier 1 set: two words become modifiers 2 and 3, modifier 4 stays empty.
      {"GP KX", "25", ".", ".", ".", "25", "GP", "KX", "", "", "", ""},
      // A fourth word is dropped; the third fills modifier 4.
      {"GP KX 59 XU", "25", ".", ".", ".", "25", "GP", "KX", "59", "", "", ""},
      // Only the empty modifiers are filled, in order.
      {"A1 B2 C3", ".", "XX", ".", ".", "A1", "XX", "B2", "C3", "", "", ""},
      // Words that find no empty modifier stay in the extra modifiers.
      {"A1 B2 C3", "M1", "M2", ".", "M4", "M1", "M2", "A1", "M4", "B2", "C3", ""},
      {"  GP   KX  ", ".", ".", ".", ".", "GP", "KX", "", "", "", "", ""},
      {".", "25", ".", ".", ".", "25", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 150, {{13, c.m1}, {16, c.m2}, {19, c.m3}, {53, kServiceDate}, {84, c.grid02},
                                              {116, c.m4}})),
              0)
        << c.grid02;
    EXPECT_EQ(charge.sModifier1(), c.want1) << c.grid02;
    EXPECT_EQ(charge.sModifier2(), c.want2) << c.grid02;
    EXPECT_EQ(charge.sModifier3(), c.want3) << c.grid02;
    EXPECT_EQ(charge.sModifier4(), c.want4) << c.grid02;
    EXPECT_EQ(charge.sExtraModifier(1), c.left1) << c.grid02;
    EXPECT_EQ(charge.sExtraModifier(2), c.left2) << c.grid02;
    EXPECT_EQ(charge.sExtraModifier(3), c.left3) << c.grid02;
  }
}

TEST_F(ChargeParserTest, BPProcedureText) {
  struct Case {
    std::string text, text2, wantText, wantText2, bpCode;
  };
  const Case cases[] = {
      {"BP: 99213X ", "OFFICE VISIT", "OFFICE VISIT", "", "99213X"},
      {"BP:71046", ".", "", "", "71046"},
      {"BLOOD PRESSURE", "OTHER TEXT", "BLOOD PRESSURE", "OTHER TEXT", ""},
      {"X BP:1", "OTHER", "X BP1", "OTHER", ""},  // filtered, and not at the start
  };
  for (const Case& c : cases) {
    charge.Clear();
    ASSERT_EQ(Parse(BuildRecord("6000", 128, {{7, c.text}, {53, kServiceDate}, {126, c.text2}, {127, "F127"}})), 0)
        << c.text;
    EXPECT_EQ(charge.sProcedureText(), c.wantText) << c.text;
    EXPECT_EQ(charge.sProcedureText2(), c.wantText2) << c.text;
    EXPECT_EQ(charge.sBPCode(), c.bpCode) << c.text;
  }
}

TEST_F(ChargeParserTest, NotesHoldingTheProcedureTextAreDropped) {
  struct Case {
    std::string strip, text, text2, note, wantNote;
  };
  const Case cases[] = {
      {"1", "CHEST XRAY", ".", "SEE CHEST XRAY 2 VIEWS", ""},
      {"1", "CHEST XRAY", ".", "FOLLOW UP IN 2 WEEKS", "FOLLOW UP IN 2 WEEKS"},
      {"0", "CHEST XRAY", ".", "SEE CHEST XRAY 2 VIEWS", "SEE CHEST XRAY 2 VIEWS"},
      {".", "CHEST XRAY", ".", "CHEST XRAY", "CHEST XRAY"},
      {"1", ".", ".", "ANY NOTE", "ANY NOTE"},
      // The procedure text compared is the one left by the BP rule and the filter.
      {"1", "BP:71046", "CHEST XRAY", "CHEST XRAY PA", ""},
      {"1", "CHEST*XRAY", ".", "CHEST*XRAY", "CHEST*XRAY"},
      {"1", "CHEST*XRAY", ".", "CHESTXRAY NOTE", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6000", 129, {{7, c.text}, {53, kServiceDate}, {72, c.note}, {126, c.text2},
                                              {127, "F127"}, {128, c.strip}})),
              0)
        << c.note;
    EXPECT_EQ(charge.sLineNote(), c.wantNote) << c.strip << " / " << c.text << " / " << c.note;
  }
}

TEST_F(ChargeParserTest, FilteredFields) {
  ASSERT_EQ(Parse(BuildRecord("6000", 102, {{7, "X*RAY"}, {53, kServiceDate}, {61, "a1*B"}, {84, "GP~KX"}, {85, "Y:N"},
                                            {89, "A*B"}, {90, "A*B"}, {72, "NOTE*1"}})),
            0);
  EXPECT_EQ(charge.sProcedureText(), "XRAY");
  EXPECT_EQ(charge.sPrimaryApproval(), "A1B") << "lower case kept as capitals";
  EXPECT_EQ(charge.sProcGrid02(), "GPKX");
  EXPECT_EQ(charge.sModifier1(), "GP~KX") << "the modifiers are unpacked before the filter";
  EXPECT_EQ(charge.sProcGrid03(), "YN");
  EXPECT_EQ(charge.sField92(), "AB");
  EXPECT_EQ(charge.sField93(), "A*B");
  EXPECT_EQ(charge.sLineNote(), "NOTE*1");
}

TEST_F(ChargeParserTest, ResetsTheFollowedMarkerAndLogsTheGrid) {
  bFollowed = true;
  sFollowedText = "0450";
  ASSERT_EQ(Parse(BuildRecord("6000", 150, {{6, "99283"}, {53, kServiceDate}, {84, "GP KX"}, {85, "NNNN"}, {87, "CT1"},
                                            {140, "PG06"}, {149, "PG15"}})),
            0);
  EXPECT_FALSE(bFollowed);
  EXPECT_EQ(sFollowedText, "");
  std::string grid = "\n=== Charge Procedure Grid Values ===\n" + GridLine("Field 01", "99283") +
                     GridLine("Field 02", "GP KX") + GridLine("Field 03", "NNNN") + GridLine("Field 04", "") +
                     GridLine("Field 05", "CT1") + GridLine("Field 06", "PG06");
  for (int i = 7; i <= 14; ++i) grid += GridLine("Field " + std::string(i < 10 ? "0" : "") + std::to_string(i), "");
  grid += GridLine("Field 15", "PG15") + "\n";
  const std::string log = Log();
  EXPECT_NE(log.find("ParseChargeRec()\n** ParseChargeRec  This-followed is now false\n"), std::string::npos) << log;
  EXPECT_NE(log.find(grid), std::string::npos) << log;
}

// ---------------------------------------------------------------------------------------------
// Diagnoses

// Diagnosis k of the ICD-9 group: slots 27, 28, 29 (+3 per diagnosis) and slot 111 + k, which
// hold fields 27, 28, 29 (+3) and field 108 + k.
struct Icd9 {
  std::string first, code, companion, extra;
};

std::vector<std::pair<int, std::string>> Icd9Fields(const std::vector<Icd9>& diagnoses) {
  std::vector<std::pair<int, std::string>> fields;
  for (size_t k = 1; k <= diagnoses.size(); ++k) {
    const Icd9& d = diagnoses[k - 1];
    const int base = 27 + 3 * static_cast<int>(k - 1);
    fields.insert(fields.end(), {{base, d.first}, {base + 1, d.code}, {base + 2, d.companion},
                                 {108 + static_cast<int>(k), d.extra}});
  }
  return fields;
}

std::string Charge(const std::vector<std::pair<int, std::string>>& values) { return ChargeOf(150, values); }

Icd9 StoredIcd9(const ChargeRec& charge, int k) {
  const int base = 27 + 3 * (k - 1);
  return {charge.slot[base], charge.slot[base + 1], charge.slot[base + 2], charge.slot[111 + k]};
}

bool operator==(const Icd9& a, const Icd9& b) {
  return a.first == b.first && a.code == b.code && a.companion == b.companion && a.extra == b.extra;
}
void PrintTo(const Icd9& d, std::ostream* out) {
  *out << "{" << d.first << "," << d.code << "," << d.companion << "," << d.extra << "}";
}

std::vector<std::string> SelectedDiagnoses(const ChargeRec& charge) {
  return {charge.slot.begin() + 157, charge.slot.end()};
}

TEST_F(ChargeParserTest, GapsInTheIcd9DiagnosesAreClosed) {
  const Icd9 d2{"2", "4019", "A", "E2"}, d4{"4", "25000", "B", "E4"}, d5{"5", "V700", "C", "E5"};
  const Icd9 none{".", ".", ".", "."}, empty{"", "", "", ""};
  auto values = Icd9Fields({none, d2, none, d4, d5});
  values.push_back({53, kServiceDate});
  ASSERT_EQ(Parse(Charge(values)), 0);
  EXPECT_EQ(StoredIcd9(charge, 1), d2);
  EXPECT_EQ(StoredIcd9(charge, 2), d4);
  EXPECT_EQ(StoredIcd9(charge, 3), d5);
  EXPECT_EQ(StoredIcd9(charge, 4), empty);
  EXPECT_EQ(StoredIcd9(charge, 5), empty);
  EXPECT_EQ(SelectedDiagnoses(charge),
            (std::vector<std::string>{"9", "4019", "A", "25000", "B", "V700", "C", "", "", "", "", ""}));
}

TEST_F(ChargeParserTest, DiagnosisCodeSetWithoutADatabase) {
  const std::vector<std::pair<int, std::string>> icd9 =
      Icd9Fields({{"1", "4019", "A", "."}, {"2", "78650", "B", "."}, {"3", "V700", "C", "."}, {"4", "25000", "D", "."},
                  {"5", "2720", "E", "."}});
  const std::vector<std::pair<int, std::string>> icd10 = {{129, "I10"}, {130, "a"},  {131, "R079"}, {132, "b"},
                                                          {133, "Z0000"}, {134, "c"}, {135, "E119"}, {136, "d"},
                                                          {137, "E785"}, {138, "e"}, {139, "X6"}};
  const std::vector<std::string> nine = {"9", "4019", "A", "78650", "B", "V700", "C", "25000", "D", "2720", "E", ""};
  const std::vector<std::string> ten = {"10", "I10", "a", "R079", "b", "Z0000", "c", "E119", "d", "E785", "e", "X6"};
  const std::vector<std::string> neither10 = {"10", "", "", "", "", "", "", "", "", "", "", ""};
  const std::vector<std::string> neither9 = {"9", "", "", "", "", "", "", "", "", "", "", ""};
  struct Case {
    std::string name;
    bool withIcd9, withIcd10;
    std::string serviceDate;
    std::vector<std::string> selected;
    std::string logLine;
  };
  const Case cases[] = {
      {"only ICD-9", true, false, kServiceDate, nine, ">> Diags:  Didn't Have ICD10s\n"},
      {"only ICD-10", false, true, kServiceDate, ten, ">> Diags:  Diags:  Didn't Have ICD9s\n"},
      {"only ICD-10, no date", false, true, ".", ten, ">> Diags:  Diags:  Didn't Have ICD9s\n"},
      // Both or neither: every service date counts as ready without a database.
      {"both", true, true, "01/01/1990", ten, ""},
      {"neither", false, false, kServiceDate, neither10, ""},
      // A service date that is no date is not on or after the readiness date.
      {"both, no date", true, true, ".", nine, ""},
      {"neither, no date", false, false, ".", neither9, ""},
      {"both, not a date", true, true, "13/45/2026", nine, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, std::string>> values = {{53, c.serviceDate}};
    if (c.withIcd9) values.insert(values.end(), icd9.begin(), icd9.end());
    if (c.withIcd10) values.insert(values.end(), icd10.begin(), icd10.end());
    const std::string logBefore = Log();
    ASSERT_EQ(Parse(Charge(values)), 0) << c.name;
    EXPECT_EQ(SelectedDiagnoses(charge), c.selected) << c.name;
    const std::string logAfter = Log().substr(logBefore.size());
    for (const char* line : {">> Diags:  Didn't Have ICD10s\n", ">> Diags:  Diags:  Didn't Have ICD9s\n"})
      EXPECT_EQ(logAfter.find(line) != std::string::npos, c.logLine == line) << c.name << ": " << line;
  }
}

}  // namespace
}  // namespace slv837i
