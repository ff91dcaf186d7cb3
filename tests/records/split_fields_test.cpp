// Splitting records and keys into "//"-separated fields with the per-field clean-up.
#include "records/split_fields.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
  const char* text;
  Fields fields;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class SplitFieldsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitFieldsTest, GivesTheCleanedFields) {
  Fields result{"stale", "content", "from", "an", "earlier", "record"};
  SplitFields(GetParam().text, result);
  EXPECT_EQ(result, GetParam().fields) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitFieldsTest,
    ::testing::Values(
        // Trailing blanks go; a lone dot, two dots and a dot-framed field are empty; no field
        // after the closing separator.
        SplitCase{"1000//ABC  //.//..//.X.//", {"1000", "ABC", "", "", ""}},
        // Empty text and a lone separator give one empty field.
        SplitCase{"", {""}}, SplitCase{"//", {""}},
        SplitCase{"A", {"A"}}, SplitCase{"A//B", {"A", "B"}}, SplitCase{"A//B//", {"A", "B"}},
        // A separator at the start or two in a row make an empty field.
        SplitCase{"//A", {"", "A"}}, SplitCase{"A////B", {"A", "", "B"}},
        SplitCase{"////", {"", ""}}, SplitCase{"A//   //B", {"A", "", "B"}},
        // An odd slash stays with the field after the separator.
        SplitCase{"A///B", {"A", "/B"}},
        // Leading blanks stay; only blanks are trimmed at the end.
        SplitCase{"  A  //  B", {"  A", "  B"}}, SplitCase{"A\t//B", {"A\t", "B"}},
        // Dots: only fields that start and end with a dot (after trimming) are emptied.
        SplitCase{".", {""}}, SplitCase{". ", {""}}, SplitCase{" .", {" ."}}, SplitCase{"...", {""}},
        SplitCase{".A", {".A"}}, SplitCase{"A.", {"A."}}, SplitCase{"1.5//.5", {"1.5", ".5"}},
        SplitCase{".X.Y.//Z", {"", "Z"}}));

TEST(SplitFields, RecordKeyFieldTen) {
  Fields key;
  SplitFields("K0//K1//K2//17//K4//K5//K6//K7//K8//K9//1000//", key);
  ASSERT_EQ(key.size(), 11u);
  EXPECT_EQ(key[3], "17");
  EXPECT_EQ(key[10], "1000");
}

TEST(SplitFields, OtherSeparators) {
  Fields result;
  SplitFields("A|B||C|", result, "|");
  EXPECT_EQ(result, (Fields{"A", "B", "", "C"}));
  SplitFields("a~~b~~c", result, "~~");
  EXPECT_EQ(result, (Fields{"a", "b", "c"}));
}

TEST(SplitFields, EmptySeparatorLeavesTheResultUntouched) {
  Fields result{"keep", "me"};
  SplitFields("A//B", result, "");
  EXPECT_EQ(result, (Fields{"keep", "me"}));
}

// The two-character separator is found sixteen positions at a time: texts of every length up to
// 70 with separators, runs of "/", blanks and dots at every position (so across every block edge)
// split the same as a plain search that resumes after each separator.
Fields PlainSplit(std::string_view text) {
  Fields fields;
  if (text.empty()) return {""};
  size_t position = 0;
  while (position < text.size()) {
    size_t found = text.find("//", position);
    std::string field(text.substr(position, found == std::string_view::npos ? std::string_view::npos : found - position));
    while (!field.empty() && field.back() == ' ') field.pop_back();
    if (!field.empty() && field.front() == '.' && field.back() == '.') field.clear();
    fields.push_back(field);
    if (found == std::string_view::npos) break;
    position = found + 2;
  }
  return fields;
}

// The fields FieldPositions reads, one by one.
Fields ByPosition(std::string_view text) {
  FieldPositions positions;
  positions.Find(text);
  Fields fields;
  for (size_t n = 0; n < positions.size(); ++n) fields.emplace_back(positions[n]);
  EXPECT_EQ(positions[positions.size()], "") << "beyond the last field";
  return fields;
}

TEST(SplitFields, EveryLengthAndPositionAgreesWithAPlainSearch) {
  std::mt19937 random(837);
  const std::string alphabet = "//a .";
  Fields result;
  for (size_t length = 0; length <= 70; ++length) {
    for (int sample = 0; sample < 200; ++sample) {
      std::string text;
      for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
      SplitFields(text, result);
      ASSERT_EQ(result, PlainSplit(text)) << '"' << text << '"';
      ASSERT_EQ(ByPosition(text), result) << "field positions of \"" << text << '"';
    }
  }
}

}  // namespace
}  // namespace slv837i
