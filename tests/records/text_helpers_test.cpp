// The shared string and date helpers of the parsers and writers.
#include "records/text_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

TEST(PadString, PadsButNeverCuts) {
  struct Case {
    const char* text;
    size_t n;
    char fill;
    bool padRight;
    const char* result;
  };
  const Case cases[] = {
      {"7", 3, '0', false, "007"},   {"1234", 3, '0', false, "1234"}, {"123", 3, '0', false, "123"},
      {"", 3, '0', false, "000"},    {"7", 3, '0', true, "700"},      {"AB", 5, '*', true, "AB***"},
      {"1234", 3, '0', true, "1234"}, {"x", 0, '0', false, "x"},       {"", 0, '0', false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PadString(c.text, c.n, c.fill, c.padRight), c.result) << c.text << " to " << c.n;
  EXPECT_EQ(PadSpaces("AB", 4, false), "  AB");
  EXPECT_EQ(PadSpaces("AB", 4, true), "AB  ");
  EXPECT_EQ(PadSpaces("ABCDE", 4, true), "ABCDE");
}

TEST(DateToCCYYMMDD, ReordersAndCleansTheCallersVariable) {
  struct Case {
    const char* date;
    const char* returned;
    const char* variable;
  };
  const Case cases[] = {
      {"12/31/2017", "20171231", "12312017"},
      {"12-31-2017", "20171231", "12312017"},
      {"12312017", "20171231", "12312017"},
      {"12/31/17", "171231", "123117"},      // MMDDYY gives YYMMDD
      {"1/31/2017", "0171312", "1312017"},   // seven characters: moved the same way
      {"2017", "2017", "2017"},              // other lengths come back cleaned only
      {"1-2", "12", "12"},
      {"12/31/2017 10", "12312017 10", "12312017 10"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    std::string date = c.date;
    EXPECT_EQ(DateToCCYYMMDD(date), c.returned) << c.date;
    EXPECT_EQ(date, c.variable) << c.date;
    // The copying form gives the same text into a reused string and leaves the date alone.
    const std::string original = c.date;
    std::string out = "left over from before";
    CopyAsCCYYMMDD(original, out);
    EXPECT_EQ(out, c.returned) << c.date;
    EXPECT_EQ(original, c.date);
  }
}

TEST(DateToMMDDYY, DropsTheCentury) {
  struct Case {
    const char* date;
    const char* result;
  };
  const Case cases[] = {
      {"12312017", "123117"}, {"1231201", "12311"}, {"123117", "1231"},
      {"12/31/2017", "12/31/2017"}, {"12345", "12345"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DateToMMDDYY(c.date), c.result) << c.date;
}

struct StringDateCase {
  const char* text;
  bool yearFirst;
  std::optional<Date> date;
};

void PrintTo(const StringDateCase& c, std::ostream* os) {
  *os << '"' << c.text << (c.yearFirst ? "\" year first" : "\" month first");
}

class StringDateTest : public ::testing::TestWithParam<StringDateCase> {};

TEST_P(StringDateTest, ValidDatesConvertInvalidOnesAreTypeMismatch) {
  const StringDateCase& c = GetParam();
  EXPECT_EQ(IsGoodStringDate(c.text, c.yearFirst), c.date.has_value()) << c.text;
  if (c.date) {
    EXPECT_EQ(StringToDate(c.text, c.yearFirst), *c.date) << c.text;
  } else {
    EXPECT_RUN_ERROR(StringToDate(c.text, c.yearFirst), 13, "Type mismatch");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StringDateTest,
    ::testing::Values(
        StringDateCase{"20171231", true, Date{2017, 12, 31}},
        StringDateCase{"12312017", false, Date{2017, 12, 31}},
        StringDateCase{"20240229", true, Date{2024, 2, 29}},
        StringDateCase{"02292024", false, Date{2024, 2, 29}},
        StringDateCase{"20000229", true, Date{2000, 2, 29}},
        StringDateCase{"123117", false, Date{2017, 12, 31}},
        // The same digits read the other way round are no date.
        StringDateCase{"20171231", false, std::nullopt},
        StringDateCase{"12312017", true, std::nullopt},
        // February 29 outside leap years, month 13, day 0, April 31.
        StringDateCase{"20230229", true, std::nullopt},
        StringDateCase{"02292023", false, std::nullopt},
        StringDateCase{"19000229", true, std::nullopt},
        StringDateCase{"20241301", true, std::nullopt},
        StringDateCase{"13012024", false, std::nullopt},
        StringDateCase{"20240100", true, std::nullopt},
        StringDateCase{"20240431", true, std::nullopt},
        StringDateCase{"2024AB01", true, std::nullopt},
        StringDateCase{"", true, std::nullopt},
        StringDateCase{"", false, std::nullopt}));

TEST(Strip19FromNarrative, DropsThePrefixAndTheFirstSemicolon) {
  struct Case {
    const char* text;
    const char* result;
  };
  const Case cases[] = {
      {"19-ABC;DEF;GHI", "ABC DEF;GHI"}, {"19-NO SEMICOLON", "NO SEMICOLON"}, {"19-;X", " X"},
      {"19-", ""},                         {"ABC;DEF", "ABC;DEF"},            {"19ABC;D", "19ABC;D"},
      {"X19-A;B", "X19-A;B"},              {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Strip19FromNarrative(c.text), c.result) << c.text;
}

TEST(StripMidStringFromWholeString, RemovesTheFirstExactOccurrence) {
  struct Case {
    const char* part;
    const char* whole;
    const char* result;
  };
  const Case cases[] = {
      {"~MC10~", "~PS-01~~MC10~~MC10~", "~PS-01~~MC10~"},
      {"BC", "ABCD", "AD"},
      {"ABC", "ABC", ""},
      {"XYZ", "ABC", "ABC"},
      {"abc", "ABC", "ABC"},
      {"", "ABC", "ABC"},
      {"ABCD", "ABC", "ABC"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StripMidStringFromWholeString(c.part, c.whole), c.result) << c.part << " in " << c.whole;
}

TEST(SquashDotAndKeepDigits, RemoveCharacters) {
  EXPECT_EQ(SquashDot("250.00"), "25000");
  EXPECT_EQ(SquashDot("V.1.2."), "V12");
  EXPECT_EQ(SquashDot(""), "");
  EXPECT_EQ(KeepDigits("(555) 123-4567"), "5551234567");
  EXPECT_EQ(KeepDigits("abc"), "");
  EXPECT_EQ(KeepDigits(""), "");
}

TEST(SplitAtChar, TrimmedPartsAroundTheFirstOccurrence) {
  struct Case {
    const char* text;
    char ch;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"  A  *  B  ", '*', "A", "B"}, {"A*B*C", '*', "A", "B*C"}, {"  AB  ", '*', "AB", ""},
      {"*B", '*', "", "B"},           {"A*", '*', "A", ""},       {"", '*', "", ""},
  };
  for (const Case& c : cases) {
    std::string before = "stale", after = "stale";
    SplitAtChar(c.text, c.ch, before, after);
    EXPECT_EQ(before, c.before) << c.text;
    EXPECT_EQ(after, c.after) << c.text;
  }
}

TEST(StripTrailing, RemovesEveryTrailingCopyOfTheSuffix) {
  struct Case {
    const char* text;
    const char* suffix;
    const char* result;
  };
  const Case cases[] = {
      {"NM1*85*2*CLINIC*****XX*", "*", "NM1*85*2*CLINIC*****XX"},
      {"NM1*IL*1*DOE*JOHN****", "*", "NM1*IL*1*DOE*JOHN"},
      {"A**B", "*", "A**B"},
      {"A*B*  ", "*", "A*B"},     // the text is right-trimmed first
      {"A*B**", "* ", "A*B"},     // and so is the suffix
      {"A* *", "*", "A* "},       // trimming happens once, not after each removal
      {"ABAB", "AB", ""},
      {"ABA", "AB", "ABA"},
      {"A  ", "", "A"},           // an empty suffix still trims the text
      {"***", "*", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    StripTrailing(text, c.suffix);
    EXPECT_EQ(text, c.result) << '"' << c.text << "\" less \"" << c.suffix << '"';
  }
}

TEST(GetMinutes, EndHourBelowStartHourIsTheNextDay) {
  struct Case {
    const char* start;
    const char* end;
    long minutes;
  };
  const Case cases[] = {
      {"2330", "0015", 45},  {"1000", "0900", 1380}, {"0800", "0930", 90}, {"0000", "2359", 1439},
      {"0800", "0800", 0},   {"1030", "1000", 0},  // same hour, end earlier: negative gives 0
      {"1200", "1159", 1439}, {"", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(GetMinutes(c.start, c.end), c.minutes) << c.start << "-" << c.end;
}

TEST(DeleteFileIfThere, DeletesAndIgnoresAMissingFile) {
  testing::TempFolder folder;
  const std::string path = folder.File("old.Log");
  testing::WriteFile(path, "x");
  DeleteFileIfThere(path);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_NO_THROW(DeleteFileIfThere(path));
  EXPECT_NO_THROW(DeleteFileIfThere(folder.File("missing/old.Log")));
}

TEST(NormalizeCountry, MapsKnownNamesExactly) {
  struct Case {
    const char* country;
    const char* result;
  };
  const Case cases[] = {
      {"1.0", ""},      {"USA", ""},         {"United States", ""}, {"US", ""},
      {"2.0", "CA"},    {"CANADA", "CA"},    {"GERMANY", "DE"},
      {"usa", "usa"},   {"Canada", "Canada"}, {"US ", "US "},       {"MX", "MX"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NormalizeCountry(c.country), c.result) << c.country;
}

TEST(IsArrayDimensioned, OnlyASizedArrayHasBounds) {
  EXPECT_FALSE(IsArrayDimensioned(std::vector<int>{}));
  EXPECT_TRUE(IsArrayDimensioned(std::vector<int>(1)));
}

TEST(GetExtCodeValue, ReadsTheValueAfterTheCode) {
  struct Case {
    const char* text;
    const char* code;
    bool found;
    const char* value;
  };
  const Case cases[] = {
      {"~200070131~", "20007", true, "0131"},
      {"~100010A~200070131~300011~", "20007", true, "0131"},
      {"~2000701~", "20007", true, "01"},
      {"~200070131", "20007", true, "0131"},     // value runs to the end of the text
      {"~20007~", "20007", false, ""},           // empty value
      {"~20007~200070131~", "20007", false, ""},  // the first match decides
      {"~20007", "20007", false, ""},            // code at the very end
      {"~12000700~", "20007", false, ""},        // "~" must stand right before the code
      {"200070131~", "20007", false, ""},
      {"~200080131~", "20007", false, ""},
      {"~abcde1~", "ABCDE", false, ""},
      {"", "20007", false, ""},
  };
  for (const Case& c : cases) {
    std::string value = "stale";
    EXPECT_EQ(GetExtCodeValue(c.text, c.code, value), c.found) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// The open claim's extension data by record type, recording which types were asked for.
class ExtensionRecords {
 public:
  explicit ExtensionRecords(std::map<int, std::string> data) : data_(std::move(data)) {}
  ExtensionDataSource Source() {
    return [this](int type) -> const std::string* {
      asked.push_back(type);
      auto it = data_.find(type);
      return it == data_.end() ? nullptr : &it->second;
    };
  }
  std::vector<int> asked;

 private:
  std::map<int, std::string> data_;
};

TEST(GetExtValue, ChargeLevelFirstThenTopLevel) {
  struct Case {
    std::map<int, std::string> records;
    bool found;
    const char* value;
  };
  const Case cases[] = {
      {{{6022, "~20007A~"}, {6012, "~20007B~"}, {5012, "~20007C~"}}, true, "A"},
      {{{6012, "~20007B~"}, {5012, "~20007C~"}}, true, "B"},
      {{{5012, "~20007C~"}}, true, "C"},
      // A record without the code, or with an empty value, passes on to the next.
      {{{6022, "~20008X~"}, {6012, "~20007~"}, {5012, "~20007C~"}}, true, "C"},
      // Extension records of other numbers are not read.
      {{{6020, "~20007A~"}, {6010, "~20007B~"}, {5010, "~20007C~"}, {6024, "~20007D~"}}, false, ""},
      {{}, false, ""},
  };
  for (const Case& c : cases) {
    ExtensionRecords records(c.records);
    std::string value = "stale";
    EXPECT_EQ(GetExtValue(2, "20007", value, records.Source()), c.found);
    EXPECT_EQ(value, c.value);
  }
}

TEST(GetExtValue, AsksTheRecordTypesOfEachExtensionNumberInOrder) {
  for (int n = 1; n <= 5; ++n) {
    ExtensionRecords records({});
    std::string value;
    EXPECT_FALSE(GetExtValue(n, "10000", value, records.Source()));
    EXPECT_EQ(records.asked, (std::vector<int>{6018 + 2 * n, 6008 + 2 * n, 5008 + 2 * n})) << "n = " << n;
  }
  ExtensionRecords typeOfBill({{5014, "~300010099~"}});
  std::string value;
  EXPECT_TRUE(GetExtValue(3, "30001", value, typeOfBill.Source()));
  EXPECT_EQ(value, "0099");
}

TEST(GetExtValue, NumbersOutsideOneToFiveFindNothing) {
  for (int n : {0, 6, -1}) {
    ExtensionRecords records({{6018 + 2 * n, "~200070131~"}, {6008 + 2 * n, "~200070131~"},
                              {5008 + 2 * n, "~200070131~"}});
    std::string value = "stale";
    EXPECT_FALSE(GetExtValue(n, "20007", value, records.Source())) << "n = " << n;
    EXPECT_EQ(value, "");
    EXPECT_TRUE(records.asked.empty());
  }
}

TEST(GetExtValue, WorksWithoutASource) {
  std::string value = "stale";
  EXPECT_FALSE(GetExtValue(2, "20007", value, ExtensionDataSource{}));
  EXPECT_EQ(value, "");
}

TEST(Trim, BlanksOnly) {
  EXPECT_EQ(Trim("  A B  "), "A B");
  EXPECT_EQ(Trim("\tA\t"), "\tA\t");
  EXPECT_EQ(RTrim("  A  "), "  A");
  EXPECT_EQ(Trim("   "), "");
}

}  // namespace
}  // namespace slv837i
