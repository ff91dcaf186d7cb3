// Signed number text, the numeric value of a text and the checked 16/32-bit conversions.
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <limits>
#include <ostream>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

TEST(SignedText, BlankBeforeNonNegativeMinusBeforeNegative) {
  struct Case {
    int64_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"},         {5, " 5"},          {-5, "-5"},
      {32767, " 32767"}, {-32768, "-32768"}, {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(SignedText(c.value), c.text) << c.value;
}

struct ValCase {
  const char* text;
  double value;
};

void PrintTo(const ValCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumericPart) {
  EXPECT_DOUBLE_EQ(Val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ValTest,
    ::testing::Values(
        // Plain numbers, with and without sign and decimals.
        ValCase{"42", 42}, ValCase{"0131", 131}, ValCase{"+8", 8}, ValCase{"-3.5", -3.5},
        ValCase{".5", 0.5}, ValCase{"-.25", -0.25}, ValCase{"10.", 10},
        // Leading blanks are skipped.
        ValCase{"   7", 7}, ValCase{" -3.5", -3.5}, ValCase{"\t9", 9},
        // Only the leading numeric part counts.
        ValCase{"12abc", 12}, ValCase{"1.5.6", 1.5}, ValCase{"25//", 25},
        ValCase{"7-8", 7},
        // Exponents and radix prefixes as the run time reads them.
        ValCase{"1e3", 1000}, ValCase{"2D2", 200}, ValCase{"1.5E-1", 0.15}, ValCase{"4e", 4},
        ValCase{"&H1F", 31}, ValCase{"&O17", 15},
        // No number at all is 0.
        ValCase{"", 0}, ValCase{"   ", 0}, ValCase{"abc", 0}, ValCase{"-", 0}, ValCase{".", 0},
        ValCase{"+.", 0}, ValCase{"Y", 0}));

// Short decimals are read without the library's reader: the value must be the same double, bit
// for bit, as the library reads from the text, at every length and scale up to and past fifteen
// digits.
TEST(Val, ShortDecimalsReadAsTheLibraryReadsThem) {
  uint64_t state = 12345;
  auto next = [&state] { return state = state * 6364136223846793005ull + 1442695040888963407ull; };
  for (int i = 0; i < 20000; ++i) {
    std::string text = (next() >> 60) % 3 == 0 ? "-" : "";
    const int digits = 1 + static_cast<int>((next() >> 33) % 17);
    const int point = static_cast<int>((next() >> 33) % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + (next() >> 33) % 10);
    }
    const double expected = std::strtod(text.c_str(), nullptr);
    const double value = Val(text);
    EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
}

TEST(PlainNumberText, WholeNumbersAndFractions) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{1, "1"},       {-5, "-5"},           {100, "100"},
               {1e14, "100000000000000"}, {999999999999999, "999999999999999"},
               {2.5, "2.5"},   {0.1 + 0.2, "0.3"},   {-0.0, "0"},  {1e15, "1000000000000000"}};
  for (const Case& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
}

TEST(ToInt16, RoundsHalfToEven) {
  struct Case {
    double value;
    int16_t result;
  };
  const Case cases[] = {
      {2.5, 2},          {3.5, 4},          {-2.5, -2},        {-3.5, -4},        {0.5, 0},
      {1.5, 2},          {-0.5, 0},         {2.4999, 2},       {2.6, 3},          {-2.6, -3},
      {0, 0},            {32767, 32767},    {32767.4, 32767},  {32766.5, 32766},  {-32768, -32768},
      // Half-even keeps -32768.5 inside the range: it rounds to the even -32768.
      {-32768.5, -32768},
  };
  for (const Case& c : cases) EXPECT_EQ(ToInt16(c.value), c.result) << c.value;
}

TEST(ToInt16, OverflowOutsideTheSixteenBitRange) {
  const double values[] = {32767.5, 32768, 40000, -32768.51, -32769, -32769.5, 1e10,
                           std::nan(""), std::numeric_limits<double>::infinity()};
  for (double v : values) EXPECT_RUN_ERROR(ToInt16(v), 6, "Overflow");
}

TEST(ToInt32, RoundsHalfToEvenAndChecksTheRange) {
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(-3.5), -4);
  EXPECT_EQ(ToInt32(2147483647.0), 2147483647);
  EXPECT_EQ(ToInt32(-2147483648.5), std::numeric_limits<int32_t>::min());
  EXPECT_RUN_ERROR(ToInt32(2147483647.5), 6, "Overflow");
  EXPECT_RUN_ERROR(ToInt32(-2147483649.0), 6, "Overflow");
}

TEST(ValInt16, ReadsTheTextThenConvertsWithTheSameRules) {
  EXPECT_EQ(ValInt16(" 12.5"), 12);
  EXPECT_EQ(ValInt16("13.5abc"), 14);
  EXPECT_EQ(ValInt16("abc"), 0);
  EXPECT_RUN_ERROR(ValInt16("40000"), 6, "Overflow");
}

TEST(BoolText, WritesTrueAndFalse) {
  EXPECT_STREQ(BoolText(true), "True");
  EXPECT_STREQ(BoolText(false), "False");
}

}  // namespace
}  // namespace slv837i
