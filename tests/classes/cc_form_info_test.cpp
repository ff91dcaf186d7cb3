// CCFormInfo and CCFormInfoArray as a host sees them: question numbers, the CMS-849 narrative
// split and the order of answers (public headers only).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "slv837i/cc_form_info.h"

namespace slv837i {
namespace {

CCFormInfo Answer(const char* form, const char* key, const char* value) {
  CCFormInfo info;
  info.sChargeCustomForm = form;
  info.sQuestionIDName = key;
  info.sAnswerValue = value;
  return info;
}

// Position, form, key, answer, number, type and sequence of the used positions.
std::vector<std::string> Used(const CCFormInfoArray& array) {
  std::vector<std::string> used;
  for (int16_t n = 1; n <= CCFormInfoArray::kPositions; ++n) {
    const CCFormInfo& m = array.GetCustomFormInfo(n);
    if (m.sChargeCustomForm.empty()) continue;
    used.push_back(std::to_string(n) + " " + m.sChargeCustomForm + " " + m.sQuestionIDName + " [" + m.sAnswerValue +
                   "] " + m.sQuestionNumber + " " + m.sQuestionType + " " + std::to_string(m.iSequence));
  }
  return used;
}

TEST(CCFormInfo, DetermineQuestionNumber) {
  struct Case {
    const char* form;
    const char* key;
    const char* number;
    const char* type;
    int16_t sequence;
  };
  // Type "?" and sequence 7 are the values the member had before: what the tables leave alone.
  const Case cases[] = {
      {"CMS-849", "AMBULATE", "B4", "O", 7},
      {"CMS-849", "ARTHRITISHIPKNEE", "B1", "O", 7},
      {"CMS-849", "NEUROMUSCULAR", "B2", "O", 7},
      {"CMS-849", "NARRATIVE", "C1", "T", 7},
      {"CMS-849", "NEEDLENGTH", "X", "I", 7},
      {"CMS-849", "CERTIFICATIONDATE", "X", "D", 7},
      {"CMS-849", "HCPCS3", "X", "T", 7},
      {"CMS-10126", "CALORIES2", "4B", "T", 7},
      {"CMS-10126", "AMINOACIDCONCENTRATION", "8", "I", 7},
      {"CMS-10126", "NONFUNCTIONBEFORESMALLBOWEL", "1", "O", 7},
      {"CMS-10126", "PRODUCTHCPCS1", "3A", "T", 7},
      {"CMS-10126", "SEVEREMALABSORPTION", "7", "O", 7},
      {"CMS-10126", "NARRATIVE", "", "?", 7},  // not a question of this form
      {"CMS-846", "CHRONICVENOUS", "1", "O", 1},
      {"CMS-846", "LYMPHEDEMA", "5", "O", 5},
      {"CMS-846", "INTERRUPTEDNORMALDRAINAGE", "3", "O", 3},
      {"CMS-846", "NARRATIVE", "X", "T", 7},
      {"CMS-846", "CERTIFICATIONDATE", "X", "D", 7},
      {"CMS-846", "chronicvenous", "", "?", 7},  // keys compare case-sensitively
      {"cms-846", "CHRONICVENOUS", "", "?", 7},
      {"CMS-484", "AMBULATE", "", "?", 7},
      {"", "", "", "?", 7},
  };
  for (const Case& c : cases) {
    CCFormInfo info = Answer(c.form, c.key, "A");
    info.sQuestionNumber = "old";
    info.sQuestionType = "?";
    info.iSequence = 7;
    info.DetermineQuestionNumber();
    EXPECT_EQ(info.sQuestionNumber, c.number) << c.form << " " << c.key;
    EXPECT_EQ(info.sQuestionType, c.type) << c.form << " " << c.key;
    EXPECT_EQ(info.iSequence, c.sequence) << c.form << " " << c.key;
    EXPECT_EQ(info.sAnswerValue, "A");
  }
}

TEST(CCFormInfoArray, FreshArrayIsEmpty) {
  CCFormInfoArray array;
  EXPECT_TRUE(Used(array).empty());
  EXPECT_EQ(array.GetCustomFormInfo(1), CCFormInfo{});
  EXPECT_EQ(array.GetCustomFormInfo(100), CCFormInfo{});
  EXPECT_THROW(array.GetCustomFormInfo(0), std::runtime_error);
  EXPECT_THROW(array.GetCustomFormInfo(101), std::runtime_error);
}

TEST(CCFormInfoArray, AddTail) {
  struct Case {
    std::vector<CCFormInfo> added;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{Answer("CMS-849", "NARRATIVE", "first;second;third")},
       {"1 CMS-849 NARRATIVE [first] C1 T 0", "2 CMS-849 NARRATIVE [second] C2 T 0",
        "3 CMS-849 NARRATIVE [third] C3 T 0"}},
      {{Answer("CMS-849", "AMBULATE", "Y"), Answer("CMS-849", "NARRATIVE", "a;b;c;d"), Answer("CMS-849", "B", "x")},
       {"1 CMS-849 AMBULATE [Y] B4 O 0", "2 CMS-849 NARRATIVE [a] C1 T 0", "3 CMS-849 NARRATIVE [b] C2 T 0",
        "4 CMS-849 NARRATIVE [c] C3 T 0", "5 CMS-849 B [x]   0"}},
      {{Answer("CMS-849", "NARRATIVE", "only one")}, {"1 CMS-849 NARRATIVE [only one] C1 T 0"}},
      // Only the CMS-849 narrative is a list.
      {{Answer("CMS-846", "NARRATIVE", "a;b")}, {"1 CMS-846 NARRATIVE [a;b] X T 0"}},
      {{Answer("CMS-846", "LYMPHEDEMA", "N"), Answer("CMS-846", "CHRONICVENOUS", "Y")},
       {"1 CMS-846 LYMPHEDEMA [N] 5 O 5", "2 CMS-846 CHRONICVENOUS [Y] 1 O 1"}},
      // An answer without a form takes no position.
      {{Answer("", "AMBULATE", "Y"), Answer("CMS-849", "AMBULATE", "N")}, {"1 CMS-849 AMBULATE [N] B4 O 0"}},
  };
  for (const Case& c : cases) {
    CCFormInfoArray array;
    for (const CCFormInfo& info : c.added) array.AddTail(info);
    EXPECT_EQ(Used(array), c.expected);
  }
}

TEST(CCFormInfoArray, AddTailCopiesOnlyFormKeyAndAnswer) {
  CCFormInfo info = Answer("CMS-849", "UNKNOWN", "v");
  info.sQuestionType = "T";
  info.sQuestionNumber = "B1";
  info.iSequence = 9;
  CCFormInfoArray array;
  array.AddTail(info);
  EXPECT_EQ(Used(array), std::vector<std::string>{"1 CMS-849 UNKNOWN [v]   0"});
}

TEST(CCFormInfoArray, AddTailWritesNothingPastTheLastPosition) {
  CCFormInfoArray array;
  for (int i = 0; i < 98; ++i) array.AddTail(Answer("CMS-849", "AMBULATE", "Y"));
  array.AddTail(Answer("CMS-849", "NARRATIVE", "a;b;c"));
  EXPECT_EQ(array.GetCustomFormInfo(99).sQuestionNumber, "C1");
  EXPECT_EQ(array.GetCustomFormInfo(100).sQuestionNumber, "C2");
  EXPECT_EQ(array.GetCustomFormInfo(100).sAnswerValue, "b");

  CCFormInfoArray before = array;
  array.AddTail(Answer("CMS-849", "AMBULATE", "N"));  // full: nothing happens
  EXPECT_EQ(array, before);

  array.Empty_Me();
  EXPECT_EQ(array, CCFormInfoArray{});
}

TEST(CCFormInfoArray, SortArrayOrdersByFormThenSequenceAndKeepsEqualKeysInOrder) {
  CCFormInfoArray array;
  array.AddTail(Answer("CMS-849", "AMBULATE", "Y"));
  array.AddTail(Answer("CMS-846", "LYMPHEDEMA", "N"));
  array.AddTail(Answer("CMS-10126", "CALORIES2", "10"));
  array.AddTail(Answer("CMS-849", "ARTHRITISHIPKNEE", "N"));
  array.AddTail(Answer("CMS-846", "CHRONICVENOUS", "Y"));
  array.AddTail(Answer("CMS-10126", "CALORIES1", "20"));
  array.AddTail(Answer("CMS-846", "NARRATIVE", "text"));  // sequence 0 comes first in its form
  array.SortArray();
  EXPECT_EQ(Used(array), (std::vector<std::string>{
                             "1 CMS-10126 CALORIES2 [10] 4B T 0",
                             "2 CMS-10126 CALORIES1 [20] 4A T 0",
                             "3 CMS-846 NARRATIVE [text] X T 0",
                             "4 CMS-846 CHRONICVENOUS [Y] 1 O 1",
                             "5 CMS-846 LYMPHEDEMA [N] 5 O 5",
                             "6 CMS-849 AMBULATE [Y] B4 O 0",
                             "7 CMS-849 ARTHRITISHIPKNEE [N] B1 O 0",
                         }));
}

TEST(CCFormInfoArray, SortArrayStopsAtTheFirstFreePosition) {
  CCFormInfoArray array;
  array.AddTail(Answer("CMS-849", "AMBULATE", "Y"));
  array.AddTail(Answer("CMS-846", "LYMPHEDEMA", "N"));
  // A member past a free position is not part of the used run and stays where it is.
  array.GetCustomFormInfo(4) = Answer("CMS-10126", "CALORIES1", "20");
  array.SortArray();
  EXPECT_EQ(array.GetCustomFormInfo(1).sChargeCustomForm, "CMS-846");
  EXPECT_EQ(array.GetCustomFormInfo(2).sChargeCustomForm, "CMS-849");
  EXPECT_EQ(array.GetCustomFormInfo(4).sChargeCustomForm, "CMS-10126");
}

}  // namespace
}  // namespace slv837i
