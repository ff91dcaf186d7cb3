// The character filter and the lists of fields each record type filters with it.
#include "records/punctuation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace slv837i {
namespace {

struct SquashCase {
  std::string text;
  bool standardSet;
  std::string keepAlso;
  std::string drop;
  std::string result;
};

void PrintTo(const SquashCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" keep \"" << c.keepAlso << "\" drop \"" << c.drop << '"';
}

class SquashAllPunctuationTest : public ::testing::TestWithParam<SquashCase> {};

TEST_P(SquashAllPunctuationTest, KeepsOnlyTheAllowedCharacters) {
  const SquashCase& c = GetParam();
  EXPECT_EQ(SquashAllPunctuation(c.text, c.standardSet, c.keepAlso, c.drop), c.result)
      << '"' << c.text << "\" keep \"" << c.keepAlso << "\" drop \"" << c.drop << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SquashAllPunctuationTest,
    ::testing::Values(
        // Lower-case letters are kept as capitals.
        SquashCase{"O'Brien & Sons, Inc.", true, "", "", "O'BRIEN & SONS, INC."},
        SquashCase{"w12ab cd", true, "", "", "W12AB CD"},
        SquashCase{"smith", false, "", "", "SMITH"},
        // The X12 delimiters go.
        SquashCase{"A*B~C:D^E", true, "", "", "ABCDE"},
        SquashCase{"A]B|C", true, "", "", "ABC"},
        // The standard set, with and without the flag.
        SquashCase{" .,-_()/\\'&", true, "", "", " .,-_()/\\'&"},
        SquashCase{" .,-_()/\\'&", false, "", "", ""},
        SquashCase{"ST. JOHN'S (EAST)", false, "", "", "STJOHNSEAST"},
        SquashCase{"ABC 123", false, "", "", "ABC123"},
        // Further characters to keep.
        SquashCase{"A#B*C", true, "#", "", "A#BC"},
        SquashCase{"A@B", false, "@", "", "A@B"},
        // Dropping wins over every keep rule.
        SquashCase{"A.B,C", true, "", ".", "AB,C"},
        SquashCase{"A#B", true, "#", "#", "AB"},
        SquashCase{"ABC123", true, "", "B2", "AC13"},
        SquashCase{"abc", true, "", "B", "AC"},
        // Control characters and bytes outside ASCII letters and digits go.
        SquashCase{"A\tB\nC\x01" "D\x7F", true, "", "", "ABCD"},
        SquashCase{"\xC9T\xE9", true, "", "", "T"},
        SquashCase{"\xE9t\xFF", true, "", "", "T"},
        SquashCase{std::string("A\0B", 3), true, "", "", "AB"},
        SquashCase{"", true, "", "", ""}));

// A record whose every slot holds blanks, lower case and delimiters, so that a filtered slot
// visibly changes and an unfiltered one keeps its text.
constexpr const char* kDirty = "ab*C d~1.";
constexpr const char* kFiltered = "ABC D1.";
constexpr int kRecordSlots = 100;

std::vector<int> Slots(std::initializer_list<std::pair<int, int>> ranges) {
  std::vector<int> slots;
  for (auto [first, last] : ranges)
    for (int s = first; s <= last; ++s) slots.push_back(s);
  return slots;
}

struct RoutineCase {
  const char* name;
  void (*routine)(std::span<std::string>);
  std::vector<int> filtered;  // slot numbers that must be filtered, all others untouched
};

void PrintTo(const RoutineCase& c, std::ostream* os) { *os << c.name; }

class DealWithPunctuationTest : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(DealWithPunctuationTest, FiltersExactlyItsSlots) {
  const RoutineCase& c = GetParam();
  std::vector<std::string> record(kRecordSlots, kDirty);
  c.routine(record);
  for (int slot = 0; slot < kRecordSlots; ++slot) {
    const bool listed = std::find(c.filtered.begin(), c.filtered.end(), slot) != c.filtered.end();
    EXPECT_EQ(record[slot], listed ? kFiltered : kDirty) << c.name << " slot " << slot;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Routines, DealWithPunctuationTest,
    ::testing::Values(
        RoutineCase{"Practice", DealWithPunctuation_Practice, Slots({{2, 5}, {13, 20}})},
        RoutineCase{"Submitter", DealWithPunctuation_Submitter,
                    Slots({{1, 1}, {3, 3}, {4, 4}, {5, 5}, {10, 10}, {18, 18}})},
        RoutineCase{"BProvider", DealWithPunctuation_BProvider,
                    Slots({{2, 2}, {3, 3}, {5, 5}, {10, 10}, {11, 11}, {12, 12}, {24, 32}})},
        RoutineCase{"Insurance", DealWithPunctuation_Insurance,
                    Slots({{2, 6}, {17, 17}, {18, 18}, {21, 32}})},
        RoutineCase{"CalcPref", DealWithPunctuation_CalcPref, Slots({{9, 9}})},
        RoutineCase{"BreakPref", DealWithPunctuation_BreakPref, {}},
        RoutineCase{"Patient", DealWithPunctuation_Patient,
                    Slots({{1, 4}, {6, 6}, {7, 7}, {19, 22}, {31, 33}, {36, 38}})},
        RoutineCase{"Subscriber", DealWithPunctuation_Subscriber,
                    Slots({{4, 6}, {17, 19}, {21, 21}, {22, 22}, {34, 37}, {47, 49}, {52, 54}})},
        RoutineCase{"Charge", DealWithPunctuation_Charge,
                    Slots({{7, 7}, {61, 61}, {62, 62}, {84, 87}, {92, 92}})},
        RoutineCase{"SProvider", DealWithPunctuation_SProvider,
                    Slots({{2, 4}, {6, 6}, {11, 13}, {25, 31}})},
        RoutineCase{"OProvider", DealWithPunctuation_OProvider,
                    Slots({{2, 4}, {6, 6}, {11, 13}, {31, 37}})},
        RoutineCase{"Referral", DealWithPunctuation_Referral,
                    Slots({{2, 4}, {6, 6}, {11, 13}, {29, 35}})},
        RoutineCase{"OReferral", DealWithPunctuation_OReferral,
                    Slots({{2, 4}, {6, 6}, {11, 13}, {31, 37}})},
        RoutineCase{"Facility", DealWithPunctuation_Facility, Slots({{2, 6}, {14, 17}})},
        RoutineCase{"OInsurance", DealWithPunctuation_OInsurance,
                    Slots({{2, 6}, {17, 19}, {21, 21}, {26, 26}, {33, 35}, {42, 44}, {52, 52},
                           {55, 57}, {67, 70}, {72, 72}})},
        RoutineCase{"Ambulance", DealWithPunctuation_Ambulance, Slots({{2, 13}, {15, 21}})},
        RoutineCase{"Chiropractor", DealWithPunctuation_Chiropractor, Slots({{1, 17}})}),
    [](const ::testing::TestParamInfo<RoutineCase>& info) { return std::string(info.param.name); });

TEST(DealWithPunctuation, SlotsBeyondAShortRecordAreSkipped) {
  std::vector<std::string> record(63, kDirty);
  DealWithPunctuation_Charge(record);
  EXPECT_EQ(record[7], kFiltered);
  EXPECT_EQ(record[61], kFiltered);
  EXPECT_EQ(record[62], kFiltered);
  EXPECT_EQ(record[60], kDirty);
  EXPECT_EQ(record.size(), 63u);
}

TEST(DealWithPunctuation, UsesTheStandardSet) {
  std::vector<std::string> record{"1000", "", "ST. MARY'S (NORTH) & CO-OP, 3/4 \\_"};
  const SlotRange fields[] = {{2, 2}};
  DealWithPunctuation(record, fields);
  EXPECT_EQ(record[2], "ST. MARY'S (NORTH) & CO-OP, 3/4 \\_");
}

// The slots are filtered exactly as SquashAllPunctuation with the standard set filters a text,
// for every byte value, in every position of a slot.
TEST(DealWithPunctuation, FiltersEveryByteAsTheStandardSetDoes) {
  std::string everyByte;
  for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
  std::vector<std::string> record{"1000", "", "AB" + everyByte + "yz" + everyByte};
  const SlotRange fields[] = {{2, 2}};
  const std::string expected = SquashAllPunctuation(record[2], true, "", "");
  DealWithPunctuation(record, fields);
  EXPECT_EQ(record[2], expected);
}

}  // namespace
}  // namespace slv837i
