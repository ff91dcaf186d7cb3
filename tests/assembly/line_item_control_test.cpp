// Base-36 text of the line-item control numbers: digits, padding, the whole part only, and large
// numbers on both sides of where the digits stop being taken in integers.
#include "assembly/line_item_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/run_error_expect.h"

namespace slv837i {
namespace {

TEST(ToBaseN, WritesTheWholePartRightAlignedAndPadded) {
  struct Case {
    double number;
    int base, width;
    const char* text;
  } cases[] = {
      {0, 36, 4, "0000"},          {35, 36, 4, "000Z"},          {36, 36, 4, "0010"},
      {46655, 36, 2, "ZZZ"},       {123456789.75, 36, 1, "21I3V9"}, {5, 2, 5, "00101"},
      {-7, 36, 3, "000"},          {0.9, 36, 1, "0"},
      {1099511627775.0, 36, 1, "E13WU1OF"},  // 2^40 - 1
      {1099511627776.0, 36, 1, "E13WU1OG"},  // 2^40
      {1099511627777.0, 36, 1, "E13WU1OH"},
      {9007199254740992.0, 36, 1, "2GOSA7PA2GW"},  // 2^53
      {9007199254740994.0, 36, 12, "02GOSA7PA2GY"},
  };
  for (const Case& c : cases) {
    std::string text;
    EXPECT_TRUE(ToBaseN(c.number, c.base, c.width, text));
    EXPECT_EQ(text, c.text) << c.number << " in base " << c.base;
  }
}

TEST(ToBaseN, RefusesWhatItCannotWrite) {
  std::string text;
  EXPECT_FALSE(ToBaseN(10, 37, 3, text));
  EXPECT_EQ(text, "000");
  EXPECT_RUN_ERROR(ToBaseN(1e18, 36, 4, text), 6, "Overflow");
  EXPECT_RUN_ERROR(ToBaseN(std::nan(""), 36, 4, text), 6, "Overflow");
}

}  // namespace
}  // namespace slv837i
