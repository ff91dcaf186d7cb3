// InsInfo and InsInfoArray as a host sees them: only the public headers are used here.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "slv837i/currency.h"
#include "slv837i/ins_info.h"

namespace slv837i {
namespace {

Currency Amount(const char* text) { return Currency::FromText(text); }

// A used member with every value filled, as a line's member k would be.
InsInfo FilledMember(const std::string& category, const char* paid) {
  InsInfo info;
  info.bUsed = true;
  info.bBillingInsurance = false;
  info.sNUVInsuranceCategoryCd = category;
  info.sMedigap = "MG";
  info.sCrossOver = "Y";
  info.curAmtPayerPaid = Amount(paid);
  info.curAmtAllowed = Amount("100");
  info.curAmtDeductible = Amount("5");
  info.curAmtInsWriteOff = Amount("2.5");
  info.curAmtCoIns = Amount("1.25");
  info.sLastPaymentDate = "01152020";
  info.sPaymentAdjCodes = "CO|45|10|1";
  return info;
}

TEST(InsInfoArray, FreshArrayIsEmptyAndPositionZeroHoldsNoObject) {
  InsInfoArray array;
  EXPECT_EQ(array.GetInsInfo(0), nullptr);
  for (int16_t n = 1; n <= 4; ++n) {
    const InsInfo* member = array.GetInsInfo(n);
    ASSERT_NE(member, nullptr);
    EXPECT_FALSE(member->bUsed);
    EXPECT_EQ(*member, InsInfo{}) << "position " << n;
  }
  EXPECT_TRUE(array.curAmtPatWriteOff.IsZero());
  EXPECT_TRUE(array.curAmtPatientPaid.IsZero());
}

TEST(InsInfoArray, PositionOutsideZeroToFourIsTheIndexError) {
  InsInfoArray array;
  for (int16_t n : {-1, 5, 32767}) {
    try {
      array.GetInsInfo(n);
      ADD_FAILURE() << "no error for position " << n;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Subscript out of range");
    }
  }
}

TEST(InsInfoArray, MemberIsSharedAndEmptiedInPlace) {
  InsInfoArray array;
  *array.GetInsInfo(2) = FilledMember("MCR", "10");
  array.curAmtPatWriteOff = Amount("3");
  array.curAmtPatientPaid = Amount("4");
  EXPECT_EQ(array.GetInsInfo(2)->sNUVInsuranceCategoryCd, "MCR");

  InsInfo* member = array.GetInsInfo(2);
  array.Empty_Me();
  EXPECT_EQ(member, array.GetInsInfo(2));  // never replaced, only emptied
  EXPECT_EQ(*member, InsInfo{});
  EXPECT_EQ(array, InsInfoArray{});
}

TEST(InsInfoArray, IsPreviousInsuranceMedicare) {
  struct Case {
    std::array<const char*, 4> categories;
    int16_t index;
    bool expected;
  };
  const Case cases[] = {
      {{"MCR", "CI", "", ""}, 2, true},
      {{"MCR", "CI", "", ""}, 1, false},
      {{"MCR", "MCR", "", ""}, 2, false},
      {{"CI", "MCR", "", ""}, 2, false},
      {{"mcr", "CI", "", ""}, 2, false},  // exact, case-sensitive
      {{"MCR", "", "", ""}, 2, true},     // an empty category is not Medicare
      {{"CI", "CI", "MCR", "BC"}, 4, true},
      {{"CI", "CI", "MCR", "BC"}, 3, false},
  };
  for (const Case& c : cases) {
    InsInfoArray array;
    for (int16_t n = 1; n <= 4; ++n) array.GetInsInfo(n)->sNUVInsuranceCategoryCd = c.categories[n - 1];
    EXPECT_EQ(array.IsPreviousInsuranceMedicare(c.index), c.expected)
        << c.categories[0] << "," << c.categories[1] << "," << c.categories[2] << "," << c.categories[3]
        << " index " << c.index;
  }
}

TEST(InsInfoArray, IsPreviousInsuranceMedicareOutOfBoundsShowsTheTextAndFails) {
  struct Case {
    int16_t index;
    const char* text;
  };
  const Case cases[] = {
      {0, "IsPreviousInsuranceMedicare index ( 0) is out of bounds"},
      {5, "IsPreviousInsuranceMedicare index ( 5) is out of bounds"},
      {-1, "IsPreviousInsuranceMedicare index (-1) is out of bounds"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> shown;
    InsInfoArray array([&shown](const std::string& text) { shown.push_back(text); });
    EXPECT_THROW(array.IsPreviousInsuranceMedicare(c.index), std::runtime_error) << c.index;
    EXPECT_EQ(shown, std::vector<std::string>{c.text});
  }
}

TEST(InsInfoArray, AddToMeTwiceDoublesAmountsAndLeavesUnusedPositionsAlone) {
  InsInfoArray line;
  *line.GetInsInfo(2) = FilledMember("CI", "10.50");
  line.curAmtPatWriteOff = Amount("1.5");
  line.curAmtPatientPaid = Amount("7");

  InsInfoArray totals;
  InsInfo untouched;
  untouched.sNUVInsuranceCategoryCd = "KEEP";
  untouched.curAmtAllowed = Amount("9.99");
  *totals.GetInsInfo(3) = untouched;

  totals.AddToMe(line);
  totals.AddToMe(line);

  const InsInfo& two = *totals.GetInsInfo(2);
  EXPECT_TRUE(two.bUsed);
  EXPECT_EQ(two.curAmtPayerPaid, Amount("21"));
  EXPECT_EQ(two.curAmtAllowed, Amount("200"));
  EXPECT_EQ(two.curAmtDeductible, Amount("10"));
  EXPECT_EQ(two.curAmtInsWriteOff, Amount("5"));
  EXPECT_EQ(two.curAmtCoIns, Amount("2.5"));
  EXPECT_EQ(two.sNUVInsuranceCategoryCd, "CI");
  EXPECT_EQ(two.sMedigap, "MG");
  EXPECT_EQ(two.sCrossOver, "Y");
  EXPECT_EQ(two.sLastPaymentDate, "01152020");
  EXPECT_EQ(two.sPaymentAdjCodes, "") << "adjustment codes are not added";

  EXPECT_EQ(*totals.GetInsInfo(3), untouched);
  EXPECT_FALSE(totals.GetInsInfo(3)->bUsed);
  EXPECT_EQ(*totals.GetInsInfo(1), InsInfo{});
  EXPECT_EQ(*totals.GetInsInfo(4), InsInfo{});

  // Patient amounts go to their own totals: write-off to write-off, paid to paid.
  EXPECT_EQ(totals.curAmtPatWriteOff, Amount("3"));
  EXPECT_EQ(totals.curAmtPatientPaid, Amount("14"));
}

TEST(InsInfoArray, AddToMeOverwritesFlagsAndTextsOfUsedPositions) {
  InsInfoArray totals;
  InsInfo before = FilledMember("MCR", "1");
  before.bBillingInsurance = true;
  before.sPaymentAdjCodes = "PR|1|5|1";
  *totals.GetInsInfo(1) = before;

  InsInfoArray line;
  InsInfo incoming;
  incoming.bUsed = true;  // everything else empty or zero
  *line.GetInsInfo(1) = incoming;

  totals.AddToMe(line);
  const InsInfo& one = *totals.GetInsInfo(1);
  EXPECT_FALSE(one.bBillingInsurance);
  EXPECT_EQ(one.sNUVInsuranceCategoryCd, "");
  EXPECT_EQ(one.sMedigap, "");
  EXPECT_EQ(one.sCrossOver, "");
  EXPECT_EQ(one.curAmtPayerPaid, Amount("1"));
  EXPECT_EQ(one.sLastPaymentDate, "01152020");  // an empty date never replaces a filled one
  EXPECT_EQ(one.sPaymentAdjCodes, "PR|1|5|1");
}

TEST(InsInfoArray, AddToMeKeepsTheDateThatComparesGreaterAsText) {
  struct Case {
    const char* total;
    const char* line;
    const char* expected;
  };
  const Case cases[] = {
      {"03152020", "02012021", "03152020"},  // month first: March 2020 stays over February 2021
      {"02012021", "03152020", "03152020"},
      {"20200315", "20210201", "20210201"},  // year first compares as dates do
      {"", "03152020", "03152020"},
      {"03152020", "", "03152020"},
  };
  for (const Case& c : cases) {
    InsInfoArray totals;
    totals.GetInsInfo(4)->sLastPaymentDate = c.total;
    InsInfoArray line;
    line.GetInsInfo(4)->bUsed = true;
    line.GetInsInfo(4)->sLastPaymentDate = c.line;
    totals.AddToMe(line);
    EXPECT_EQ(totals.GetInsInfo(4)->sLastPaymentDate, c.expected) << c.total << " + " << c.line;
  }
}

TEST(InsInfoArray, CopiesAreIndependentValues) {
  InsInfoArray original;
  original.GetInsInfo(1)->sMedigap = "A";
  InsInfoArray copy = original;
  copy.GetInsInfo(1)->sMedigap = "B";
  EXPECT_EQ(original.GetInsInfo(1)->sMedigap, "A");
}

}  // namespace
}  // namespace slv837i
