// The LQ and FRM segments of a line's custom-form answers, written into a claim file of a run,
// and the merge of an other insurance's adjustment codes with the run's log and queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "records/text_helpers.h"
#include "slv837i/cc_form_info.h"
#include "state/run_state.h"
#include "x12/custom_form_writer.h"

namespace slv837i {
namespace {

namespace fs = std::filesystem;

CCFormInfo Answer(const char* form, const char* key, const char* value) {
  CCFormInfo info;
  info.sChargeCustomForm = form;
  info.sQuestionIDName = key;
  info.sAnswerValue = value;
  return info;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// A run with its claim file and its log (level 2) open in a folder of its own.
class RunWithFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("slv837i_classes_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    run_.claimFile.Open((folder_ / "claims.837").string());
    run_.diag.log.Open((folder_ / "run.log").string());
    run_.diag.log.giLogLevel = 2;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string ClaimFile() {
    run_.claimFile.Close();
    return ReadFile(folder_ / "claims.837");
  }
  std::string Log() {
    run_.diag.log.Close();
    return ReadFile(folder_ / "run.log");
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> messages;
    for (int32_t i = 1;; ++i) {
      std::string m = run_.diag.gMsgArray.GetAMessage(i);
      if (m == "END") return messages;
      messages.push_back(m);
    }
  }

  fs::path folder_;
  RunState run_;
};

TEST_F(RunWithFiles, DumpTheChargeCustomFormInfo) {
  struct Case {
    const char* name;
    std::vector<CCFormInfo> answers;
    const char* segments;
  };
  const Case cases[] = {
      {"forms in character order, each opened by its LQ",
       {Answer("CMS-849", "AMBULATE", "Y"), Answer("CMS-846", "LYMPHEDEMA", "N"),
        Answer("CMS-10126", "CALORIES1", "2000"), Answer("CMS-846", "CHRONICVENOUS", "Y")},
       "LQ*UT*10.03~FRM*4A**2000~LQ*UT*0404~FRM*1*Y~FRM*5*N~LQ*UT*849~FRM*B4*Y~"},
      {"option answers: D becomes W, Y and N stay",
       {Answer("CMS-849", "AMBULATE", "D"), Answer("CMS-849", "NEUROMUSCULAR", "Y"),
        Answer("CMS-849", "CANNOTSTANDUP", "N")},
       "LQ*UT*849~FRM*B4*W~FRM*B2*Y~FRM*B3*N~"},
      {"a CMS-849 narrative of three texts",
       {Answer("CMS-849", "NARRATIVE", "walks;falls;stands")},
       "LQ*UT*849~FRM*C1**walks~FRM*C2**falls~FRM*C3**stands~"},
      {"number and text answers of CMS-10126",
       {Answer("CMS-10126", "AMINOACIDCONCENTRATION", "8.5"), Answer("CMS-10126", "DAYSADMINISTERED", "7")},
       "LQ*UT*10.03~FRM*8****8.5~FRM*6**7~"},
      {"unknown and unreported questions write nothing",
       {Answer("CMS-849", "CERTIFICATIONDATE", "01012020"), Answer("CMS-849", "ambulate", "Y"),
        Answer("CMS-999", "AMBULATE", "Y")},
       ""},
      {"an empty array writes nothing", {}, ""},
  };
  int32_t segmentsBefore = run_.glSegmentCount;
  std::string expected;
  for (const Case& c : cases) {
    CCFormInfoArray forms;
    for (const CCFormInfo& answer : c.answers) forms.AddTail(answer);
    EXPECT_EQ(DumpTheChargeCustomFormInfo(run_, forms), 0) << c.name;
    expected += c.segments;
  }
  EXPECT_EQ(ClaimFile(), expected);
  // Every segment written is counted in the transaction set.
  EXPECT_EQ(run_.glSegmentCount - segmentsBefore, static_cast<int32_t>(std::count(expected.begin(), expected.end(), '~')));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(RunWithFiles, DumpTheChargeCustomFormInfoSortsTheArrayAndLogs) {
  CCFormInfoArray forms;
  forms.AddTail(Answer("CMS-846", "LYMPHEDEMA", "N"));
  forms.AddTail(Answer("CMS-846", "CHRONICVENOUS", "Y"));
  DumpTheChargeCustomFormInfo(run_, forms);
  EXPECT_EQ(forms.GetCustomFormInfo(1).sQuestionIDName, "CHRONICVENOUS");
  EXPECT_NE(Log().find("DumpTheChargeCustomFormInfo()\nGoing to sort the ccformarray\n"
                       "back from sorting the ccformarray\n"),
            std::string::npos);
}

TEST_F(RunWithFiles, DumpTheChargeCustomFormInfoStopsWithThreeWhenAWriteFails) {
  run_.claimFile.Close();  // writes now fail
  CCFormInfoArray forms;
  forms.AddTail(Answer("CMS-849", "AMBULATE", "Y"));
  forms.AddTail(Answer("CMS-846", "LYMPHEDEMA", "N"));
  EXPECT_EQ(DumpTheChargeCustomFormInfo(run_, forms), 3);
  std::vector<std::string> messages = Messages();
  ASSERT_EQ(messages.size(), 2u);  // the failed LQ only: the routine stopped there
  EXPECT_NE(messages[0].find(" WriteASCIIOUT() "), std::string::npos);
  EXPECT_NE(messages[1].find("The Data was: LQ*UT*0404"), std::string::npos);
}

TEST_F(RunWithFiles, NormalizeAdjCodes) {
  struct Case {
    const char* codes;
    const char* expected;
  };
  const Case cases[] = {
      {"PR|1|20|1|CO|45|10|1", "CO|45|10|1|PR|1|20|1"},
      {"CO|45|10.25|1|CO|45|10.25|1", "CO|45|20.5|2"},
      {"CO|45|10.00|1.0", "CO|45|10|1"},
      {"", ""},
      {"PR|1", ""},  // no complete entry: the empty total
  };
  for (const Case& c : cases) {
    std::string codes = c.codes;
    NormalizeAdjCodes(codes, run_.diag);
    EXPECT_EQ(codes, c.expected) << c.codes;
  }
  EXPECT_TRUE(Messages().empty());
  EXPECT_NE(Log().find("AddThePaymentAdjCodes()\n"), std::string::npos);
}

TEST_F(RunWithFiles, NormalizeAdjCodesQueuesAnError) {
  std::string codes = "CO|45|900000000000000|1|CO|45|900000000000000|1";
  NormalizeAdjCodes(codes, run_.diag);
  EXPECT_EQ(codes, "");  // the total the failed merge left: empty
  EXPECT_EQ(Messages(), std::vector<std::string>{" 3//SLV_NEIC_I5_Format.Dll AddThePaymentAdjCodes()  6 Overflow//"});
  EXPECT_NE(Log().find("SLV_NEIC_I5_Format.Dll AddThePaymentAdjCodes()  6 Overflow\n"), std::string::npos);
}

}  // namespace
}  // namespace slv837i
