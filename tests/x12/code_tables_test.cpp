// The token lookup of the code tables: the first token of the table (in table order) that the text
// contains gives the code.
#include "x12/code_tables.h"

#include <gtest/gtest.h>

#include <string>

namespace slv837i {
namespace {

constexpr TokenCode kTable[] = {
    {"~PS-01~", "01"}, {"~PS0~", "30"}, {"~EM~", "EM"}, {"PLAIN", "PL"}, {"~A~B~", "AB"},
};

TEST(CodeOfFirstToken, TheFirstTokenOfTheTableThatTheTextHoldsWins) {
  struct Case {
    std::string text;
    const char* code;
  };
  std::string manyMarks;
  for (int i = 0; i < 100; ++i) manyMarks += "~X";
  const Case cases[] = {
      {"~PS-01~", "01"},
      {"~EM~PS0~PS-01~", "01"},  // table order, not text order
      {"xx~PS0~", "30"},         // at the very end
      {"~PS-0", ""},             // cut short at the end
      {"~~PS0~~", "30"},         // next to other marks
      {"PS0~", ""},
      {"~EM~", "EM"},
      {"abcPLAINdef", "PL"},     // a token without a leading "~" is searched for anywhere
      {"~A~B~", "AB"},           // a token spanning two marks
      {manyMarks + "~EM~", "EM"},  // more marks than are noted one by one
      {manyMarks + "~EM", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOfFirstToken(kTable, c.text), c.code) << c.text.substr(0, 40);
}

TEST(CodeOfFirstToken, ReadsTheSystemsTables) {
  EXPECT_EQ(CodeOfFirstToken(kPatientStatusTable, "~EM~PS-30~"), "30");
  EXPECT_EQ(CodeOfFirstToken(kDelayReasonTable, "~MCD-11~MCD-1~"), "1");
  EXPECT_EQ(CodeOfFirstToken(kMedicaidConditionTable, "~MCD-A~"), "");
}

}  // namespace
}  // namespace slv837i
