// Currency: exact decimal reading with half-even rounding at the fifth decimal, the shortest plain
// text, and checked arithmetic.
#include "core/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

// Tests Currency, an amount held as a signed 64-bit count of ten-thousandths, so 10.255 is scaled
// 102550 and the int64 limits are the two range ends. FromText reads the leading numeric part
// exactly and rounds at the fifth decimal half to even, and ToText writes the shortest plain
// decimal. Arithmetic, FromText, FromUnits and FromDouble raise run error 6 "Overflow" when a
// result leaves the range.
constexpr int64_t kMaxScaled = std::numeric_limits<int64_t>::max();
constexpr int64_t kMinScaled = std::numeric_limits<int64_t>::min();

struct FromTextCase {
  const char* text;
  int64_t scaled;
};

// Prints only the quoted text, so a failing parameter names its input instead of showing raw
// struct bytes.
void PrintTo(const FromTextCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CurrencyFromText : public ::testing::TestWithParam<FromTextCase> {};

TEST_P(CurrencyFromText, ReadsTheExactScaledValue) {
  EXPECT_EQ(Currency::FromText(GetParam().text).Scaled(), GetParam().scaled)
      << '"' << GetParam().text << '"';
}

// In "1.00015" the 5 follows the odd last kept digit of 1.0001, so it rounds up to 10002, while
// "1.00025" keeps the even 10002. "1.000051" has digits after the 5 and rounds up to 10001.
// "0.99995" carries into the units and gives 10000.
INSTANTIATE_TEST_SUITE_P(
    Texts, CurrencyFromText,
    ::testing::Values(
        // Plain decimals are exact, never a binary approximation.
        FromTextCase{"10.255", 102550}, FromTextCase{"0.1", 1000}, FromTextCase{"10.5", 105000},
        FromTextCase{"20", 200000}, FromTextCase{"20.00", 200000}, FromTextCase{".5", 5000},
        FromTextCase{"-3.25", -32500}, FromTextCase{"+4", 40000}, FromTextCase{"  7.1", 71000},
        FromTextCase{"1234.5678", 12345678},
        // The fifth decimal rounds half to even; anything beyond a 5 rounds up.
        FromTextCase{"1.00005", 10000}, FromTextCase{"1.00015", 10002}, FromTextCase{"1.00025", 10002},
        FromTextCase{"1.000051", 10001}, FromTextCase{"1.00006", 10001},
        FromTextCase{"1.0000499", 10000}, FromTextCase{"0.99995", 10000}, FromTextCase{"0.00005", 0},
        FromTextCase{"-1.00015", -10002}, FromTextCase{"-1.00005", -10000},
        FromTextCase{"-1.000051", -10001},
        // The leading numeric part counts; no number is 0.
        FromTextCase{"12abc", 120000}, FromTextCase{"5.5//", 55000}, FromTextCase{"abc", 0},
        FromTextCase{"", 0}, FromTextCase{"-", 0}, FromTextCase{".", 0},
        // Other numeric shapes go through the general reading.
        FromTextCase{"1.5E2", 1500000}, FromTextCase{"&H10", 160000},
        // The extremes of the range.
        FromTextCase{"922337203685477.5807", kMaxScaled},
        FromTextCase{"-922337203685477.5808", kMinScaled}));

// Each text is one step past a range end or far beyond it, one in exponent form, and each must
// raise error 6.
TEST(Currency, FromTextOverflowsBeyondTheRange) {
  const char* texts[] = {"922337203685477.5808", "-922337203685477.5809", "99999999999999999999",
                         "1e30"};
  for (const char* t : texts) EXPECT_RUN_ERROR(Currency::FromText(t), 6, "Overflow");
}

TEST(Currency, ToTextIsTheShortestPlainDecimal) {
  struct Case {
    int64_t scaled;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},           {5000, "0.5"},          {-5000, "-0.5"},    {105000, "10.5"},
      {200000, "20"},     {-32500, "-3.25"},      {1, "0.0001"},      {102550, "10.255"},
      {123456789, "12345.6789"}, {-10000, "-1"}, {kMaxScaled, "922337203685477.5807"},
      {kMinScaled, "-922337203685477.5808"},
  };
  // Scaled 1 prints as "0.0001": trailing zeros after the point are dropped, and the point itself
  // goes when no fraction is left, so 200000 gives "20".
  for (const Case& c : cases) EXPECT_EQ(Currency::FromScaled(c.scaled).ToText(), c.text) << c.scaled;
}

TEST(Currency, TextRoundTrips) {
  for (const char* t : {"10.255", "0.5", "-3.25", "20", "0.0001", "-922337203685477.5808"})
    EXPECT_EQ(Currency::FromText(t).ToText(), t);
}

TEST(Currency, AdditionAndSubtractionAreExact) {
  EXPECT_EQ(Currency::FromText("0.1") + Currency::FromText("0.2"), Currency::FromText("0.3"));
  EXPECT_EQ((Currency::FromText("10.255") + Currency::FromText("0.745")).ToText(), "11");
  EXPECT_EQ((Currency::FromText("5") - Currency::FromText("7.25")).ToText(), "-2.25");
  EXPECT_EQ((-Currency::FromText("3.25")).ToText(), "-3.25");

  Currency total;
  // A thousand additions of 0.01 land exactly on 10 because each step adds scaled 100, with no
  // binary rounding.
  for (int i = 0; i < 1000; ++i) total += Currency::FromText("0.01");
  EXPECT_EQ(total, Currency::FromUnits(10));
  total -= Currency::FromText("9.99");
  EXPECT_EQ(total.ToText(), "0.01");
}

TEST(Currency, ArithmeticOverflowIsErrorSix) {
  const Currency max = Currency::FromScaled(kMaxScaled);
  const Currency min = Currency::FromScaled(kMinScaled);
  const Currency tiny = Currency::FromScaled(1);
  EXPECT_RUN_ERROR(max + tiny, 6, "Overflow");
  EXPECT_RUN_ERROR(min - tiny, 6, "Overflow");
  // tiny - min and -min both need the magnitude of kMinScaled, which is one more than kMaxScaled,
  // so neither fits.
  EXPECT_RUN_ERROR(tiny - min, 6, "Overflow");
  EXPECT_RUN_ERROR(-min, 6, "Overflow");
  Currency sum = max;
  EXPECT_RUN_ERROR(sum += tiny, 6, "Overflow");
  EXPECT_EQ(sum, max) << "a failed addition leaves the amount as it was";
  // Each unit is scaled by 10000, so kMaxScaled / 1000 units would be about ten times kMaxScaled.
  EXPECT_RUN_ERROR(Currency::FromUnits(kMaxScaled / 1000), 6, "Overflow");
  EXPECT_RUN_ERROR(Currency::FromDouble(1e20), 6, "Overflow");
}

TEST(Currency, UnitsDoublesAndComparison) {
  EXPECT_EQ(Currency::FromUnits(-3).Scaled(), -30000);
  EXPECT_EQ(Currency::FromDouble(2.5).Scaled(), 25000);
  EXPECT_EQ(Currency::FromDouble(-0.125).ToText(), "-0.125");
  EXPECT_DOUBLE_EQ(Currency::FromText("10.255").ToDouble(), 10.255);
  EXPECT_TRUE(Currency().IsZero());
  EXPECT_TRUE(Currency::FromText("-0.00004").IsZero());
  EXPECT_LT(Currency::FromText("-1"), Currency::FromText("0.5"));
  EXPECT_GT(Currency::FromText("10.2551"), Currency::FromText("10.255"));
}

}  // namespace
}  // namespace slv837i
