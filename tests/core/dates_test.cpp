// Calendar rules, month/day/year parsing, day serials and the text forms of dates and times.
#include "core/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace slv837i {
namespace {

// Tests the calendar helpers: Gregorian leap years, month lengths with 0 for months outside 1 to
// 12, date validation, month/day/year parsing into an optional Date, the day serial with negative
// serials before day zero, and the fixed text forms. Each parser case pairs a text with its date
// or std::nullopt, so a bad text must be refused rather than adjusted. The round-trip test walks
// every serial across a long span, checking that each date is valid, maps back and sorts after the
// one before.
TEST(Calendar, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(2023));
  // 1900 and 2100 divide by 100 but not by 400, so they are common years, unlike 2000.
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));

  EXPECT_EQ(DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DaysInMonth(2023, 12), 31);
  EXPECT_EQ(DaysInMonth(2023, 13), 0);
  EXPECT_EQ(DaysInMonth(2023, 0), 0);

  EXPECT_TRUE(IsValidDate(2024, 2, 29));
  EXPECT_FALSE(IsValidDate(2023, 2, 29));
  EXPECT_FALSE(IsValidDate(2024, 13, 1));
  EXPECT_FALSE(IsValidDate(2024, 4, 31));
  EXPECT_FALSE(IsValidDate(2024, 1, 0));
}

struct ParseCase {
  const char* text;
  std::optional<Date> date;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseMonthDayYearTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseMonthDayYearTest, AcceptsValidDatesOnly) {
  EXPECT_EQ(ParseMonthDayYear(GetParam().text), GetParam().date) << '"' << GetParam().text << '"';
}

// A time after a year-first date is ignored, but other trailing text, as in "12/31/2017x", makes
// the whole text invalid.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseMonthDayYearTest,
    ::testing::Values(
        ParseCase{"12/31/2017", Date{2017, 12, 31}}, ParseCase{"1/2/2024", Date{2024, 1, 2}},
        ParseCase{"02/29/2024", Date{2024, 2, 29}}, ParseCase{"12-31-2017", Date{2017, 12, 31}},
        ParseCase{" 12/31/2017", Date{2017, 12, 31}},
        // Two-digit (and one-digit) years: 00-29 are 20xx, 30-99 are 19xx.
        ParseCase{"12/31/17", Date{2017, 12, 31}}, ParseCase{"1/1/00", Date{2000, 1, 1}},
        ParseCase{"1/1/29", Date{2029, 1, 1}}, ParseCase{"1/1/30", Date{1930, 1, 1}},
        ParseCase{"1/1/99", Date{1999, 1, 1}}, ParseCase{"1/1/5", Date{2005, 1, 1}},
        // The form a DBMS writes, with or without a time after it.
        ParseCase{"2017-12-31", Date{2017, 12, 31}},
        ParseCase{"2017-12-31 10:00:00", Date{2017, 12, 31}},
        ParseCase{"2017-12-31T10:00:00", Date{2017, 12, 31}},
        // Not dates.
        ParseCase{"02/29/2023", std::nullopt}, ParseCase{"02/29/1900", std::nullopt},
        ParseCase{"13/01/2024", std::nullopt}, ParseCase{"00/10/2024", std::nullopt},
        ParseCase{"04/31/2024", std::nullopt}, ParseCase{"12/00/2024", std::nullopt},
        ParseCase{"", std::nullopt}, ParseCase{"12/31", std::nullopt},
        ParseCase{"12/31/2017x", std::nullopt}, ParseCase{"ab/cd/efgh", std::nullopt},
        ParseCase{"12//2017", std::nullopt}, ParseCase{"2017-13-01", std::nullopt}));

// Serial 2 plus 31 January days and 28 February days gives 61 at the start of March, so 1900
// counts as a common year; 25569 is the serial of the Unix epoch day.
TEST(DaySerial, CountsFromDecember30Of1899) {
  struct Case {
    Date date;
    long serial;
  };
  const Case cases[] = {
      {{1899, 12, 30}, 0},    {{1899, 12, 31}, 1},    {{1899, 12, 29}, -1},  {{1900, 1, 1}, 2},
      {{1900, 3, 1}, 61},     {{1970, 1, 1}, 25569},  {{2000, 1, 1}, 36526}, {{2024, 2, 29}, 45351},
      {{2026, 12, 12}, 46368},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaySerial(c.date), c.serial) << FormatYYYYMMDD(c.date);
    EXPECT_EQ(DateFromSerial(c.serial), c.date) << c.serial;
  }
  EXPECT_EQ(DaySerial(Date{}), 0) << "a default date is day zero";
}

TEST(DaySerial, RoundTripsDayByDay) {
  // Starts one day before the loop so that the first pass already compares two neighbouring dates.
  Date previous = DateFromSerial(-1001);
  for (long serial = -1000; serial <= 80000; ++serial) {
    Date date = DateFromSerial(serial);
    // ASSERT rather than EXPECT stops at the first bad serial instead of reporting thousands of
    // failures from one fault.
    ASSERT_TRUE(IsValidDate(date.year, date.month, date.day)) << serial;
    ASSERT_EQ(DaySerial(date), serial);
    ASSERT_LT(previous, date) << serial;
    previous = date;
  }
}

TEST(DateText, FixedForms) {
  EXPECT_EQ(FormatYYYYMMDD(Date{2026, 12, 12}), "20261212");
  EXPECT_EQ(FormatYYYYMMDD(Date{2026, 1, 5}), "20260105");
  EXPECT_EQ(FormatMMDDYYYY(Date{2026, 12, 12}), "12/12/2026");
  EXPECT_EQ(FormatMMDDYYYY(Date{2026, 1, 5}), "01/05/2026");
  // The time formats read only the hour, minute and second fields, so a default Date is enough;
  // each field is padded to two digits.
  EXPECT_EQ(FormatHHMMSS(DateTime{Date{}, 15, 4, 5}), "15:04:05");
  EXPECT_EQ(FormatHHMMSS(DateTime{Date{}, 0, 0, 0}), "00:00:00");
  EXPECT_EQ(FormatHHMM(DateTime{Date{}, 15, 4, 5}), "1504");
  EXPECT_EQ(FormatHHMM(DateTime{Date{}, 0, 7, 59}), "0007");
}

TEST(DateText, LongDateNamesTheWeekday) {
  struct Case {
    Date date;
    const char* text;
  };
  // The cases on and before day zero check the weekday for negative serials too, where a plain %
  // remainder would be negative.
  const Case cases[] = {
      {{2026, 12, 12}, "Saturday, December 12, 2026"}, {{1899, 12, 30}, "Saturday, December 30, 1899"},
      {{1899, 12, 29}, "Friday, December 29, 1899"},   {{2024, 2, 29}, "Thursday, February 29, 2024"},
      {{2026, 1, 5}, "Monday, January 5, 2026"},       {{2000, 1, 1}, "Saturday, January 1, 2000"},
      {{2026, 6, 30}, "Tuesday, June 30, 2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatLongDate(c.date), c.text);
}

TEST(ParseIsoDateTime, TakesExactlyTheCommandLineForm) {
  EXPECT_EQ(ParseIsoDateTime("2026-12-12T15:04:05"), (DateTime{Date{2026, 12, 12}, 15, 4, 5}));
  EXPECT_EQ(ParseIsoDateTime("2024-02-29T00:00:00"), (DateTime{Date{2024, 2, 29}, 0, 0, 0}));
  // Each bad text breaks one rule: an invalid day, a blank instead of T, hour 24, minute or second
  // 60, missing seconds, a trailing zone letter, month 13, empty text, or letters.
  const char* bad[] = {"2023-02-29T00:00:00", "2026-12-12 15:04:05", "2026-12-12T24:00:00",
                       "2026-12-12T15:60:00", "2026-12-12T15:04:60", "2026-12-12T15:04",
                       "2026-12-12T15:04:05Z", "2026-13-12T15:04:05", "",
                       "abcd-ef-ghTij:kl:mn"};
  for (const char* text : bad) EXPECT_EQ(ParseIsoDateTime(text), std::nullopt) << text;
}

}  // namespace
}  // namespace slv837i
