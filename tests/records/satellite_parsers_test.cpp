// The satellite records of a charge group at parser level: the four person records (servicing
// provider, other provider, referral, other referral) and the facility, the other insurance, the
// custom-form answer, the ambulance and the chiropractor records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "records/parser_fixture.h"
#include "records/record_parsers.h"

namespace slv837i {
namespace {

using testing::BuildRecord;
using testing::GridLine;
using testing::ParserTest;
using testing::SubscriptError;

// "V<n>": a field value that survives the punctuation filter and shows where field n went.
std::string V(int n) { return "V" + std::to_string(n); }

// Field values as (field, value) pairs.
using Values = std::vector<std::pair<int, std::string>>;

// A record of count fields, field n holding V(n) unless a value is given for it (a value beyond
// the count lengthens the record, as with BuildRecord).
std::string NumberedRecord(const std::string& type, int count, const Values& values = {}) {
  std::vector<std::string> fields(count);
  for (int n = 1; n < count; ++n) fields[n] = V(n);
  for (const auto& [n, value] : values) {
    while (static_cast<int>(fields.size()) <= n) fields.push_back(V(static_cast<int>(fields.size())));
    fields[n] = value;
  }
  std::string record = type;
  for (size_t n = 1; n < fields.size(); ++n) record += "//" + fields[n];
  return record;
}

// Runs a parser on a record whose slots are given (and returned) as a plain list.
using SlotParser = int16_t (*)(const ParseContext&, const std::string&, std::vector<std::string>&);

template <typename Record, auto Parse>
int16_t ParseSlots(const ParseContext& context, const std::string& sRec, std::vector<std::string>& slots) {
  Record record;
  std::copy(slots.begin(), slots.end(), record.slot.begin());
  int16_t status = Parse(context, sRec, record);
  slots.assign(record.slot.begin(), record.slot.end());
  return status;
}

// ---------------------------------------------------------------------------------------------
// Person and facility records.

struct ProviderKind {
  std::string type;
  SlotParser parse;
  int slotCount;
  int required;
  int gate;     // 0: none
  int gender;   // 0: none (the gender text is the next slot)
  int legacy;   // 0: none
  int npi;
  int country;  // the optional country slot
  std::vector<int> gridSlots;
  std::set<int> failingCounts;  // record lengths that end inside an optional group
  std::set<int> punctuated;
  std::string logName;
  std::string gridTitle;
  std::string marker;
};

std::set<int> Range(int first, int last, std::set<int> more = {}) {
  for (int n = first; n <= last; ++n) more.insert(n);
  return more;
}

const std::vector<ProviderKind>& ProviderKinds() {
  static const std::vector<ProviderKind> kinds = {
      {"6100", ParseSlots<SProviderRec, ParseSProviderRec>, 46, 32, 0, 9, 27, 34, 35,
       {2, 28, 29, 30, 31, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45}, Range(37, 45),
       Range(2, 4, Range(11, 13, Range(25, 31, {6}))), "ParseSProviderRec()",
       "=== Servicing Provider Grid Values ===", " ParseSProviderRec() Error: "},
      {"6110", ParseSlots<OProviderRec, ParseOProviderRec>, 56, 40, 39, 9, 33, 41, 45,
       {2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}, Range(43, 44, Range(47, 55)),
       Range(2, 4, Range(11, 13, Range(31, 37, {6}))), "ParseOProviderRec()", "=== OProvider Grid Values ===",
       " ParseOProviderRec() Error: "},
      {"6120", ParseSlots<ReferralRec, ParseReferralRec>, 54, 38, 37, 9, 31, 39, 43,
       {2, 32, 33, 34, 35, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53}, Range(41, 42, Range(45, 53)),
       Range(2, 4, Range(11, 13, Range(29, 35, {6}))), "ParseReferralRec()", "=== Referral Grid Values ===",
       " ParseReferralRec() Error: "},
      {"6130", ParseSlots<OReferralRec, ParseOReferralRec>, 56, 40, 39, 9, 33, 41, 45,
       {2, 34, 35, 36, 37, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55}, Range(43, 44, Range(47, 55)),
       Range(2, 4, Range(11, 13, Range(31, 37, {6}))), "ParseOReferralRec()", "=== OReferral Grid Values ===",
       " ParseOReferralRec()  Error: "},
      {"6200", ParseSlots<FacilityRec, ParseFacilityRec>, 31, 18, 0, 0, 0, 18, 19,
       {2, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}, Range(20, 20, Range(22, 30)),
       Range(2, 6, Range(14, 17)), "ParseFacilityRec()", "=== Facility Grid Values ===",
       " ParseFacilityRec() Error: "},
  };
  return kinds;
}

class SatelliteProviderParsersTest : public ParserTest {
 protected:
  // The values every record of a kind gets: the gate open and a valid gender.
  static Values Basics(const ProviderKind& kind) {
    Values values;
    if (kind.gate != 0) values.emplace_back(kind.gate, "1");
    if (kind.gender != 0) {
      values.emplace_back(kind.gender, "M");
      values.emplace_back(kind.gender + 1, "MALE");
    }
    return values;
  }
  // The record of a kind with count fields: V(n) everywhere, the basics, then the given values.
  static std::string Record(const ProviderKind& kind, int count, const Values& values = {}) {
    Values all = Basics(kind);
    all.insert(all.end(), values.begin(), values.end());
    return NumberedRecord(kind.type, count, all);
  }

  int16_t Parse(const ProviderKind& kind, const std::string& sRec, std::vector<std::string>& slots) {
    run.diag.gMsgArray.ClearMessageArray();
    return kind.parse(Context(), sRec, slots);
  }

  static std::vector<std::string> Old(const ProviderKind& kind) {
    return std::vector<std::string>(kind.slotCount, "OLD");
  }
};

// Every length from the required count to the full record: the fields present land in their
// slots, absent optional fields and groups are stored empty, the legacy identifier never stays,
// and a record ending inside a group fails with the parser's message.
TEST_F(SatelliteProviderParsersTest, EveryLengthFromTheRequiredCountToTheFullRecord) {
  for (const ProviderKind& kind : ProviderKinds()) {
    for (int count = kind.required; count <= kind.slotCount; ++count) {
      SCOPED_TRACE(kind.type + " with " + std::to_string(count) + " fields");
      std::vector<std::string> slots = Old(kind);
      Values legacy;
      if (kind.legacy != 0) legacy.emplace_back(kind.legacy, "LEGACY1");
      std::string sRec = Record(kind, count, legacy);
      std::vector<std::string> fields;
      for (int n = 0; n < count; ++n) fields.push_back(n == 0 ? kind.type : V(n));
      for (const auto& [n, value] : Basics(kind)) fields[n] = value;
      if (kind.failingCounts.count(count) != 0) {
        EXPECT_EQ(Parse(kind, sRec, slots), 3);
        EXPECT_EQ(Message(1), SubscriptError(kind.marker));
        EXPECT_EQ(slots[0], kind.type) << "the required fields are stored before the failure";
        EXPECT_EQ(slots[kind.slotCount - 1], "OLD") << "later slots keep their old values";
        continue;
      }
      ASSERT_EQ(Parse(kind, sRec, slots), 0);
      EXPECT_EQ(Message(1), "END");
      for (int n = 0; n < kind.slotCount; ++n) {
        std::string expected = n < count ? fields[n] : "";
        if (n == kind.legacy && kind.legacy != 0) expected = "";
        EXPECT_EQ(slots[n], expected) << "slot " << n;
      }
    }
  }
}

TEST_F(SatelliteProviderParsersTest, ARecordShortOfItsRequiredCountFails) {
  for (const ProviderKind& kind : ProviderKinds()) {
    SCOPED_TRACE(kind.type);
    std::vector<std::string> slots = Old(kind);
    EXPECT_EQ(Parse(kind, NumberedRecord(kind.type, kind.required - 1), slots), 3);
    EXPECT_EQ(Message(1), SubscriptError(kind.marker));
    EXPECT_EQ(Message(2), "END");
    EXPECT_EQ(slots[kind.required - 1], "OLD");
  }
  EXPECT_TRUE(LogHas("SLV_NEIC_I5_Format.Dll ParseOReferralRec()  Error:  9 Subscript out of range\n"));
}

// The referral's required fields end with its gate: a referral of exactly 38 fields is complete.
TEST_F(SatelliteProviderParsersTest, AReferralOfExactly38FieldsLeavesTheOptionalSlotsEmpty) {
  ReferralRec referral;
  testing::FillWithOld(referral);
  ASSERT_EQ(ParseReferralRec(Context(), BuildRecord("6120", 38, {{1, "R1"}, {4, "DOE"}, {37, "1"}}), referral), 0);
  EXPECT_EQ(referral.sRecType(), "6120");
  EXPECT_EQ(referral.sProviderId(), "R1");
  EXPECT_EQ(referral.sLastName(), "DOE");
  EXPECT_EQ(referral.sGate(), "1");
  for (int n = 38; n <= 53; ++n) EXPECT_EQ(referral.slot[n], "") << "slot " << n;
}

// A closed gate leaves the record as it was, whatever it held, and logs no grid.
TEST_F(SatelliteProviderParsersTest, AClosedGateLeavesTheRecordAsItWas) {
  for (const ProviderKind& kind : ProviderKinds()) {
    if (kind.gate == 0) continue;
    for (const std::string gate : {"0", "", "Y", "10", "2"}) {
      SCOPED_TRACE(kind.type + " gate \"" + gate + "\"");
      std::vector<std::string> slots = Old(kind);
      EXPECT_EQ(Parse(kind, Record(kind, kind.slotCount, {{kind.gate, gate}}), slots), 0);
      EXPECT_EQ(slots, Old(kind));
      EXPECT_EQ(Message(1), "END");
    }
  }
  EXPECT_FALSE(LogHas("Grid Values ==="));
}

TEST_F(SatelliteProviderParsersTest, AnOtherProviderWithGateZeroStaysEmpty) {
  OProviderRec provider;
  EXPECT_EQ(ParseOProviderRec(Context(), BuildRecord("6110", 42, {{1, "OP1"}, {39, "0"}, {41, "1234567890"}}), provider),
            0);
  EXPECT_EQ(provider.slot, OProviderRec{}.slot);
  EXPECT_FALSE(provider.Received());
  EXPECT_TRUE(LogHas("ParseOProviderRec()\n"));
}

// The gate is read before anything else: a record too short to hold it fails even when the
// gate would be closed.
TEST_F(SatelliteProviderParsersTest, ARecordTooShortForItsGateFails) {
  OReferralRec referral;
  EXPECT_EQ(ParseOReferralRec(Context(), BuildRecord("6130", 39, {{1, "OR1"}}), referral), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseOReferralRec()  Error: "));
  EXPECT_FALSE(referral.Received());
}

TEST_F(SatelliteProviderParsersTest, GenderOtherThanFOrMIsUnknown) {
  struct Case {
    std::string gender, text, storedGender, storedText;
  };
  const Case cases[] = {
      {"F", "FEMALE", "F", "FEMALE"}, {"M", "MALE", "M", "MALE"},      {"X", "OTHER", "U", "UNKNOWN"},
      {"f", "female", "U", "UNKNOWN"}, {"", "NONE", "U", "UNKNOWN"}, {"U", "UNDISCLOSED", "U", "UNKNOWN"},
  };
  for (const ProviderKind& kind : ProviderKinds()) {
    if (kind.gender == 0) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(kind.type + " gender \"" + c.gender + "\"");
      std::vector<std::string> slots = Old(kind);
      ASSERT_EQ(Parse(kind, Record(kind, kind.required, {{9, c.gender}, {10, c.text}}), slots), 0);
      EXPECT_EQ(slots[9], c.storedGender);
      EXPECT_EQ(slots[10], c.storedText);
    }
  }
}

// The facility has no gender: its slots 9 and 10 are carried.
TEST_F(SatelliteProviderParsersTest, TheFacilityCarriesSlots9And10) {
  FacilityRec facility;
  ASSERT_EQ(ParseFacilityRec(Context(), BuildRecord("6200", 18, {{9, "X"}, {10, "Y"}}), facility), 0);
  EXPECT_EQ(facility.sField09(), "X");
  EXPECT_EQ(facility.sField10(), "Y");
}

TEST_F(SatelliteProviderParsersTest, NoNPIBeforeTheNPIStartDate) {
  struct Case {
    Date today;
    bool kept;
  };
  const Case cases[] = {{{2006, 12, 31}, false}, {{2007, 1, 1}, true}, {{2026, 12, 1}, true}};
  for (const ProviderKind& kind : ProviderKinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(kind.type + " on " + std::to_string(c.today.year) + "-" + std::to_string(c.today.month));
      run.clock.Fix(DateTime{c.today, 12, 0, 0});
      std::vector<std::string> slots = Old(kind);
      ASSERT_EQ(Parse(kind, Record(kind, kind.npi + 1, {{kind.npi, "1234567893"}}), slots), 0);
      EXPECT_EQ(slots[kind.npi], c.kept ? "1234567893" : "");
    }
  }
}

TEST_F(SatelliteProviderParsersTest, CountryCodesAreNormalised) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {{"United States", ""}, {"USA", ""}, {"US", ""},          {"1.0", ""},
                        {"CANADA", "CA"},      {"2.0", "CA"}, {"GERMANY", "DE"}, {"MX", "MX"}};
  for (const ProviderKind& kind : ProviderKinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(kind.type + " country \"" + c.sent + "\"");
      std::vector<std::string> slots = Old(kind);
      ASSERT_EQ(Parse(kind, Record(kind, kind.slotCount, {{kind.country, c.sent}}), slots), 0);
      EXPECT_EQ(slots[kind.country], c.stored);
    }
  }
}

// The parser's name, then an empty line, the grid title, "Field 01" to "Field 15" with the grid
// values in order, and an empty line.
TEST_F(SatelliteProviderParsersTest, TheGridIsLogged) {
  for (const ProviderKind& kind : ProviderKinds()) {
    SCOPED_TRACE(kind.type);
    Values grid;
    std::string expected = kind.logName + "\n\n" + kind.gridTitle + "\n";
    for (size_t i = 0; i < kind.gridSlots.size(); ++i) {
      std::string label = std::string(i < 9 ? "Field 0" : "Field ") + std::to_string(i + 1);
      std::string value = "GRID" + std::to_string(i + 1) + "-" + kind.type;
      grid.emplace_back(kind.gridSlots[i], value);
      expected += GridLine(label, value);
    }
    expected += "\n";
    std::string sRec = Record(kind, kind.slotCount, grid);
    std::vector<std::string> slots = Old(kind);
    ASSERT_EQ(Parse(kind, sRec, slots), 0);
    EXPECT_TRUE(LogHas(expected)) << Log();
  }
}

// Absent grid values are logged as empty lines of the grid.
TEST_F(SatelliteProviderParsersTest, AbsentGridValuesAreLoggedEmpty) {
  SProviderRec provider;
  ASSERT_EQ(ParseSProviderRec(Context(), BuildRecord("6100", 32, {{2, "B1"}, {31, "G5"}}), provider), 0);
  EXPECT_TRUE(LogHas(GridLine("Field 01", "B1") + GridLine("Field 02", "") + GridLine("Field 03", "") +
                     GridLine("Field 04", "") + GridLine("Field 05", "G5") + GridLine("Field 06", "")));
}

// The punctuation filter runs over the record's listed slots only.
TEST_F(SatelliteProviderParsersTest, PunctuationIsFilteredInTheListedSlots) {
  const std::string raw = "Ab*C~d";
  for (const ProviderKind& kind : ProviderKinds()) {
    SCOPED_TRACE(kind.type);
    std::vector<std::string> fields(kind.slotCount, raw);
    std::string sRec = kind.type;
    for (int n = 1; n < kind.slotCount; ++n) {
      if (n == kind.gate) fields[n] = "1";
      sRec += "//" + fields[n];
    }
    std::vector<std::string> slots = Old(kind);
    ASSERT_EQ(Parse(kind, sRec, slots), 0);
    for (int n = 1; n < kind.slotCount; ++n) {
      std::string expected = kind.punctuated.count(n) != 0 ? "ABCD" : fields[n];
      if (n == kind.legacy) expected = "";
      if (kind.gender != 0 && n == kind.gender) expected = "U";
      if (kind.gender != 0 && n == kind.gender + 1) expected = "UNKNOWN";
      EXPECT_EQ(slots[n], expected) << "slot " << n;
    }
  }
}

TEST_F(SatelliteProviderParsersTest, AFacilityOf19FieldsStoresItsNPIAndNoCountry) {
  FacilityRec facility;
  testing::FillWithOld(facility);
  ASSERT_EQ(ParseFacilityRec(Context(), BuildRecord("6200", 19, {{1, "F1"}, {3, "MAIN CLINIC"}, {18, "1234567893"}}),
                             facility),
            0);
  EXPECT_EQ(facility.sFacilityId(), "F1");
  EXPECT_EQ(facility.sName(), "MAIN CLINIC");
  EXPECT_EQ(facility.sNPI(), "1234567893");
  EXPECT_EQ(facility.sCountry(), "");
  EXPECT_EQ(facility.sField20(), "");
  for (int n = 21; n <= 30; ++n) EXPECT_EQ(facility.slot[n], "") << "slot " << n;
}

// Field 19 opens a group that runs to field 20.
TEST_F(SatelliteProviderParsersTest, AFacilityOf20FieldsFails) {
  FacilityRec facility;
  testing::FillWithOld(facility);
  EXPECT_EQ(ParseFacilityRec(Context(), BuildRecord("6200", 20, {{18, "1234567893"}, {19, "CANADA"}}), facility), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseFacilityRec() Error: "));
  EXPECT_EQ(facility.sNPI(), "1234567893");
  EXPECT_EQ(facility.sCountry(), "CANADA") << "stored as sent up to the missing field, not normalised";
  EXPECT_EQ(facility.sField20(), "OLD");
}

// A second record of the same type replaces the first one, also in the slots it does not send.
TEST_F(SatelliteProviderParsersTest, ASecondRecordReplacesTheFirst) {
  SProviderRec provider;
  ASSERT_EQ(ParseSProviderRec(Context(), BuildRecord("6100", 46, {{1, "S1"}, {34, "1234567893"}, {45, "G15"}}), provider),
            0);
  ASSERT_EQ(ParseSProviderRec(Context(), BuildRecord("6100", 32, {{1, "S2"}}), provider), 0);
  EXPECT_EQ(provider.sProviderId(), "S2");
  EXPECT_EQ(provider.sNPI(), "");
  EXPECT_EQ(provider.sGrid15(), "");
}

TEST_F(SatelliteProviderParsersTest, ClearingTheReferralIsLoggedAtLevel2) {
  ReferralRec referral;
  testing::FillWithOld(referral);
  ClearReferralStruct(referral, run.diag.log);
  EXPECT_EQ(referral.slot, ReferralRec{}.slot);
  EXPECT_TRUE(LogHas(">> ClearReferralStruct()   Referral is now empty\n"));

  testing::FillWithOld(referral);
  run.diag.log.giLogLevel = 1;
  ClearReferralStruct(referral, run.diag.log);
  run.diag.log.giLogLevel = 2;
  EXPECT_EQ(referral.slot, ReferralRec{}.slot);
  std::string log = Log();
  EXPECT_EQ(log.find(">> ClearReferralStruct()"), log.rfind(">> ClearReferralStruct()")) << "one line only";
}

// ---------------------------------------------------------------------------------------------
// Other insurance.

class SatelliteOInsuranceParserTest : public ParserTest {
 protected:
  SatelliteOInsuranceParserTest() { charge.sRevenueCode2() = "0451"; }

  int16_t Parse(const std::string& sRec) {
    run.diag.gMsgArray.ClearMessageArray();
    return ParseOInsuranceRec(Context(), sRec, insurance, FollowedMarker{bFollowed, sFollowedText}, charge);
  }
  // A numbered record of count fields with no adjustment codes (field 76 empty).
  int16_t ParseNumbered(int count, const Values& values = {}) {
    Values all = values;
    if (count > 76) all.insert(all.begin(), {76, "."});
    return Parse(NumberedRecord("6310", count, all));
  }
  // The position of input field n.
  static int Position(int n) { return n <= 10 ? n : n + 1; }

  OInsuranceRec insurance;
  ChargeRec charge;
  bool bFollowed = false;
  std::string sFollowedText;
};

// Fields 0 to 10 keep their number, fields 11 to 88 move up by one; position 11 is derived.
TEST_F(SatelliteOInsuranceParserTest, FieldsGoToTheirPositions) {
  ASSERT_EQ(ParseNumbered(89), 0);
  EXPECT_EQ(Message(1), "END");
  for (int n = 0; n <= 88; ++n) {
    std::string expected = n == 0 ? "6310" : V(n);
    if (n == 26) expected = "U";  // gender rule
    if (n == 76) expected = "";
    EXPECT_EQ(insurance.slot[Position(n)], expected) << "field " << n;
  }
  EXPECT_EQ(insurance.sReleaseCodeForm(), "0");
  EXPECT_EQ(insurance.sMedicareRiskFlag(), V(79));
  EXPECT_EQ(insurance.sField88(), V(88));
  EXPECT_TRUE(LogHas("ParseOInsuranceRec()\n"));
}

// Up to 78 fields are required; 79 adds the second country; 80 opens a group of ten that runs
// to field 88.
TEST_F(SatelliteOInsuranceParserTest, RecordLengths) {
  for (int count = 76; count <= 92; ++count) {
    SCOPED_TRACE(std::to_string(count) + " fields");
    testing::FillWithOld(insurance);
    bool fails = count < 78 || (count >= 80 && count <= 88);
    if (fails) {
      EXPECT_EQ(ParseNumbered(count), 3);
      EXPECT_EQ(Message(1), SubscriptError(" ParseOInsuranceRec() Error: "));
      EXPECT_EQ(insurance.sRecType(), "6310") << "stored before the failure";
      EXPECT_EQ(insurance.sField88(), "OLD");
      continue;
    }
    ASSERT_EQ(ParseNumbered(count), 0);
    EXPECT_EQ(insurance.sCountryA(), V(77));
    EXPECT_EQ(insurance.sCountryB(), count >= 79 ? V(78) : "");
    for (int position = 80; position <= 89; ++position)
      EXPECT_EQ(insurance.slot[position], count >= 80 ? V(position - 1) : "") << "position " << position;
  }
}

TEST_F(SatelliteOInsuranceParserTest, A78FieldRecordLeavesTheOptionalPositionsEmpty) {
  testing::FillWithOld(insurance);
  ASSERT_EQ(Parse(BuildRecord("6310", 78, {{1, "OI1"}, {2, "PAYER1"}, {77, "CANADA"}})), 0);
  EXPECT_EQ(insurance.sInsuranceId(), "OI1");
  EXPECT_EQ(insurance.sPayerId(), "PAYER1");
  EXPECT_EQ(insurance.sCountryA(), "CA");
  EXPECT_EQ(insurance.sCountryB(), "");
  for (int position = 80; position <= 89; ++position) EXPECT_EQ(insurance.slot[position], "") << position;
}

TEST_F(SatelliteOInsuranceParserTest, BenefitsAssignment) {
  struct Case {
    std::string sent, stored;
  };
  for (const Case& c : {Case{"3", "1"}, Case{"2", "0"}, Case{"Y", "Y"}, Case{"1", "1"}, Case{"0", "0"}, Case{"", ""}}) {
    ASSERT_EQ(Parse(BuildRecord("6310", 78, {{10, c.sent}})), 0);
    EXPECT_EQ(insurance.sAssignBenefits(), c.stored) << "sent \"" << c.sent << "\"";
  }
}

TEST_F(SatelliteOInsuranceParserTest, ReleaseOfInformation) {
  struct Case {
    std::string sent, release, codeForm;
  };
  const Case cases[] = {{"5", "1", "1"}, {"4", "0", "1"}, {"1", "1", "0"},
                        {"0", "0", "0"}, {"Y", "Y", "0"}, {"", "", "0"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6310", 78, {{11, c.sent}})), 0);
    EXPECT_EQ(insurance.sReleaseInfo(), c.release) << "sent \"" << c.sent << "\"";
    EXPECT_EQ(insurance.sReleaseCodeForm(), c.codeForm) << "sent \"" << c.sent << "\"";
  }
}

TEST_F(SatelliteOInsuranceParserTest, GenderOtherThanFOrMIsU) {
  struct Case {
    std::string sent, stored;
  };
  for (const Case& c : {Case{"F", "F"}, Case{"M", "M"}, Case{"f", "U"}, Case{"X", "U"}, Case{"", "U"}}) {
    ASSERT_EQ(Parse(BuildRecord("6310", 78, {{26, c.sent}})), 0);
    EXPECT_EQ(insurance.sGender(), c.stored) << "sent \"" << c.sent << "\"";
  }
}

TEST_F(SatelliteOInsuranceParserTest, AnEmptyPayerIdTakesTheAlternateOne) {
  ASSERT_EQ(Parse(BuildRecord("6310", 78, {{74, "ALT77"}})), 0);
  EXPECT_EQ(insurance.sPayerId(), "ALT77");
  EXPECT_EQ(insurance.sAltPayerId(), "ALT77");

  ASSERT_EQ(Parse(BuildRecord("6310", 78, {{2, "P1"}, {74, "ALT77"}})), 0);
  EXPECT_EQ(insurance.sPayerId(), "P1");

  // The copy is filtered with the payer identifier; the alternate identifier itself is not.
  ASSERT_EQ(Parse(BuildRecord("6310", 78, {{74, "alt*77"}})), 0);
  EXPECT_EQ(insurance.sPayerId(), "ALT77");
  EXPECT_EQ(insurance.sAltPayerId(), "alt*77");
}

// Adjustment entries are merged by group and reason and sorted by group.
TEST_F(SatelliteOInsuranceParserTest, AdjustmentCodesAreMerged) {
  struct Case {
    std::string sent, stored;
  };
  const Case cases[] = {
      {"CO|45|10|0|CO|45|5|0", "CO|45|15|0"},
      {"PR|1|20|0|CO|45|10|0", "CO|45|10|0|PR|1|20|0"},
      {"PR|1|20|0|PR|2|5|1|PR|1|1.5|1", "PR|1|21.5|1|PR|2|5|1"},
      {"CO|45|10.25|1|CO|45|10.25|1", "CO|45|20.5|2"},
      {"CO|45|10|0|PR", "CO|45|10|0"},
      {"", ""},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Parse(BuildRecord("6310", 78, {{76, c.sent}})), 0);
    EXPECT_EQ(insurance.sPaymentAdjCodes(), c.stored) << "sent \"" << c.sent << "\"";
  }
}

TEST_F(SatelliteOInsuranceParserTest, CountriesAreNormalised) {
  ASSERT_EQ(Parse(BuildRecord("6310", 79, {{77, "United States"}, {78, "GERMANY"}})), 0);
  EXPECT_EQ(insurance.sCountryA(), "");
  EXPECT_EQ(insurance.sCountryB(), "DE");
  ASSERT_EQ(Parse(BuildRecord("6310", 79, {{77, "2.0"}, {78, "Mexico"}})), 0);
  EXPECT_EQ(insurance.sCountryA(), "CA");
  EXPECT_EQ(insurance.sCountryB(), "Mexico");
}

// Only an insurance type of exactly "MCA" marks the charge as followed by Medicare, with the
// charge's second revenue code as text.
TEST_F(SatelliteOInsuranceParserTest, AMedicarePayerSetsTheFollowedMarker) {
  struct Case {
    std::string type;
    bool followed;
  };
  for (const Case& c : {Case{"MCA", true}, Case{"MCA  ", true}, Case{"mca", false}, Case{"MCR", false},
                        Case{" MCA", false}, Case{"MCAX", false}, Case{"", false}}) {
    SCOPED_TRACE("type \"" + c.type + "\"");
    bFollowed = false;
    sFollowedText = "BEFORE";
    ASSERT_EQ(Parse(BuildRecord("6310", 78, {{52, c.type}})), 0);
    EXPECT_EQ(bFollowed, c.followed);
    EXPECT_EQ(sFollowedText, c.followed ? "0451" : "BEFORE");
  }
  std::string log = Log();
  size_t first = log.find("ParseOIns  This-followed is now True\n");
  EXPECT_NE(first, std::string::npos);
  EXPECT_NE(log.find("ParseOIns  This-followed is now True\n", first + 1), std::string::npos);
  EXPECT_EQ(log.find("ParseOIns  This-followed is now True\n", log.find("ParseOIns  This-followed is now True\n",
                                                                     first + 1) + 1),
            std::string::npos)
      << "logged for the two Medicare records only";
}

// An other insurance that is not Medicare leaves a marker set by an earlier one.
TEST_F(SatelliteOInsuranceParserTest, ANonMedicarePayerKeepsTheMarker) {
  ASSERT_EQ(Parse(BuildRecord("6310", 78, {{52, "MCA"}})), 0);
  ASSERT_EQ(Parse(BuildRecord("6320", 78, {{52, "CMP"}})), 0);
  EXPECT_TRUE(bFollowed);
  EXPECT_EQ(sFollowedText, "0451");
}

TEST_F(SatelliteOInsuranceParserTest, PunctuationIsFilteredInTheListedPositions) {
  const std::set<int> punctuated = Range(2, 6, Range(17, 19, Range(33, 35, Range(42, 44, Range(55, 57,
                                   Range(67, 70, {21, 26, 52, 72}))))));
  const std::string raw = "Ab*C~d";
  std::string sRec = "6310";
  for (int n = 1; n <= 88; ++n) sRec += "//" + raw;
  ASSERT_EQ(Parse(sRec), 0);
  for (int position = 1; position <= 89; ++position) {
    std::string expected = punctuated.count(position) != 0 ? "ABCD" : raw;
    if (position == OInsuranceRec::sReleaseCodeForm_slot) expected = "0";
    if (position == OInsuranceRec::sGender_slot) expected = "U";
    if (position == OInsuranceRec::sPaymentAdjCodes_slot) expected = "";  // no complete entry
    EXPECT_EQ(insurance.slot[position], expected) << "position " << position;
  }
}

// ---------------------------------------------------------------------------------------------
// Custom-form answers, ambulance and chiropractor records.

class SatelliteSupplementParsersTest : public ParserTest {
 protected:
  void SetUp() override { run.diag.gMsgArray.ClearMessageArray(); }
};

TEST_F(SatelliteSupplementParsersTest, CustomFormAnswersAccumulateInArrivalOrder) {
  CCFormInfoArray forms;
  ASSERT_EQ(ParseCCFormRec(Context(), BuildRecord("6005", 4, {{1, "FORM-A"}, {2, "Q7"}, {3, "yes, twice"}}), forms), 0);
  ASSERT_EQ(ParseCCFormRec(Context(), BuildRecord("6005", 5, {{1, "FORM-A"}, {2, "Q2"}, {3, "12/01/2026"}, {4, "X"}}),
                           forms),
            0);
  const CCFormInfo& first = forms.GetCustomFormInfo(1);
  EXPECT_EQ(first.sChargeCustomForm, "FORM-A");
  EXPECT_EQ(first.sQuestionIDName, "Q7");
  EXPECT_EQ(first.sAnswerValue, "yes, twice") << "answers are not filtered";
  EXPECT_EQ(first.sQuestionNumber, "");
  EXPECT_EQ(forms.GetCustomFormInfo(2).sQuestionIDName, "Q2");
  EXPECT_EQ(forms.GetCustomFormInfo(2).sAnswerValue, "12/01/2026");
  EXPECT_EQ(forms.GetCustomFormInfo(3).sChargeCustomForm, "") << "the third position is free";
  EXPECT_TRUE(LogHas("ParseCCFormRec()\n"));
}

TEST_F(SatelliteSupplementParsersTest, ACustomFormRecordOfThreeFieldsAddsNothing) {
  CCFormInfoArray forms;
  EXPECT_EQ(ParseCCFormRec(Context(), BuildRecord("6005", 3, {{1, "FORM-A"}, {2, "Q7"}}), forms), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseCCFormRec() Error: "));
  EXPECT_EQ(forms, CCFormInfoArray{});
}

// 22 fields are required; 22 and 23 are single optional fields; 24 to 35 come together.
TEST_F(SatelliteSupplementParsersTest, AmbulanceRecordLengths) {
  for (int count = 21; count <= 37; ++count) {
    SCOPED_TRACE(std::to_string(count) + " fields");
    run.diag.gMsgArray.ClearMessageArray();
    AmbulanceRec ambulance;
    testing::FillWithOld(ambulance);
    int16_t status = ParseAmbulanceRec(Context(), NumberedRecord("6050", count), ambulance);
    if (count < 22 || (count > 24 && count < 36)) {
      EXPECT_EQ(status, 3);
      EXPECT_EQ(Message(1), SubscriptError(" ParseAmbulanceRec() Error: "));
      EXPECT_EQ(ambulance.sAddrBCountry(), "OLD");
      continue;
    }
    ASSERT_EQ(status, 0);
    for (int n = 0; n < 36; ++n) {
      std::string expected = n == 0 ? "6050" : n < count ? V(n) : "";
      EXPECT_EQ(ambulance.slot[n], expected) << "slot " << n;
    }
  }
}

TEST_F(SatelliteSupplementParsersTest, AnAmbulanceRecordOf24FieldsHasNoAddresses) {
  AmbulanceRec ambulance;
  testing::FillWithOld(ambulance);
  ASSERT_EQ(ParseAmbulanceRec(Context(), BuildRecord("6050", 24, {{1, "A1"}, {22, "F22"}, {23, "F23"}}), ambulance), 0);
  EXPECT_EQ(ambulance.sField01(), "A1");
  EXPECT_EQ(ambulance.sField22(), "F22");
  EXPECT_EQ(ambulance.sField23(), "F23");
  for (int n = 24; n <= 35; ++n) EXPECT_EQ(ambulance.slot[n], "") << "slot " << n;
  EXPECT_TRUE(LogHas("ParseAmbulanceRec()\n"));
}

TEST_F(SatelliteSupplementParsersTest, AmbulanceAddressCountriesAreNormalised) {
  AmbulanceRec ambulance;
  ASSERT_EQ(ParseAmbulanceRec(Context(),
                              BuildRecord("6050", 36, {{24, "1 MAIN ST"}, {29, "United States"}, {30, "2 RUE"}, {35, "CANADA"}}),
                              ambulance),
            0);
  EXPECT_EQ(ambulance.sAddrA1(), "1 MAIN ST");
  EXPECT_EQ(ambulance.sAddrACountry(), "");
  EXPECT_EQ(ambulance.sAddrB1(), "2 RUE");
  EXPECT_EQ(ambulance.sAddrBCountry(), "CA");
}

TEST_F(SatelliteSupplementParsersTest, AmbulancePunctuationIsFilteredInTheListedSlots) {
  const std::string raw = "Ab*C~d";
  std::string sRec = "6050";
  for (int n = 1; n < 36; ++n) sRec += "//" + raw;
  AmbulanceRec ambulance;
  ASSERT_EQ(ParseAmbulanceRec(Context(), sRec, ambulance), 0);
  const std::set<int> punctuated = Range(2, 13, Range(15, 21));
  for (int n = 1; n < 36; ++n) EXPECT_EQ(ambulance.slot[n], punctuated.count(n) ? "ABCD" : raw) << "slot " << n;
}

TEST_F(SatelliteSupplementParsersTest, ChiropractorRecord) {
  ChiropractorRec chiropractor;
  const std::string raw = "Ab*C~d";
  std::string sRec = "6060";
  for (int n = 1; n < 20; ++n) sRec += "//" + raw;  // fields beyond 17 are ignored
  ASSERT_EQ(ParseChiropractorRec(Context(), sRec, chiropractor), 0);
  EXPECT_EQ(chiropractor.sRecType(), "6060");
  for (int n = 1; n < 18; ++n) EXPECT_EQ(chiropractor.slot[n], "ABCD") << "slot " << n;
  EXPECT_TRUE(LogHas("ParseChiropractorRec()\n"));

  ASSERT_EQ(ParseChiropractorRec(Context(), NumberedRecord("6060", 18), chiropractor), 0);
  for (int n = 1; n < 18; ++n) EXPECT_EQ(chiropractor.slot[n], V(n)) << "slot " << n;
}

TEST_F(SatelliteSupplementParsersTest, AChiropractorRecordOf17FieldsFails) {
  ChiropractorRec chiropractor;
  testing::FillWithOld(chiropractor);
  EXPECT_EQ(ParseChiropractorRec(Context(), NumberedRecord("6060", 17), chiropractor), 3);
  EXPECT_EQ(Message(1), SubscriptError(" ParseChiropractorRec() Error: "));
  EXPECT_EQ(Message(2), "END");
  EXPECT_EQ(chiropractor.sField16(), V(16)) << "stored before the failure";
  EXPECT_EQ(chiropractor.sField17(), "OLD");
  EXPECT_TRUE(LogHas("SLV_NEIC_I5_Format.Dll ParseChiropractorRec() Error:  9 Subscript out of range\n"));
}

}  // namespace
}  // namespace slv837i
