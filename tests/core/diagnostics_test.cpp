// Error reporting: the one text shape, queued as message 3, logged, and shown in the message box
// only where asked; and the run-time error an escaped exception stands for.
#include "core/diagnostics.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Tests Diagnostics, which builds an error text from the name given to its constructor, the
// caller's context and the error's number and description. ReportError queues that text as message
// 3 in gMsgArray and writes it to the log when the log is open. Only ReportErrorWithBox also
// passes it to the message box. The fixture replaces the message box with a lambda that collects
// each shown text, so tests can check what would be shown. AsRunError maps a caught exception to a
// RunError number and description.
class DiagnosticsTest : public ::testing::Test {
 protected:
  DiagnosticsTest() {
    diagnostics.SetMessageBox([this](const std::string& text) { shown.push_back(text); });
  }

  Diagnostics diagnostics{"SLV_NEIC_I5_Format.Dll"};
  std::vector<std::string> shown;
};

TEST_F(DiagnosticsTest, ErrorTextShape) {
  // The pieces are joined with no separator: the context's trailing blank and the blank before a
  // non-negative number give two spaces before 76, while -5 shows its minus sign instead.
  EXPECT_EQ(diagnostics.ErrorText(" OpenLog()  Error: ", RunError::PathNotFound()),
            "SLV_NEIC_I5_Format.Dll OpenLog()  Error:  76 Path not found");
  EXPECT_EQ(diagnostics.ErrorText(" Had a problem in FormatRecord() Error:", RunError::Overflow()),
            "SLV_NEIC_I5_Format.Dll Had a problem in FormatRecord() Error: 6 Overflow");
  EXPECT_EQ(diagnostics.ErrorText(" X() Error: ", RunError(-5, "Negative")),
            "SLV_NEIC_I5_Format.Dll X() Error: -5 Negative");
}

TEST_F(DiagnosticsTest, ReportErrorQueuesMessageThreeAndLogs) {
  TempFolder folder;
  const std::string path = folder.File("SLV_NEIC_I5_Format.Log");
  diagnostics.log.Open(path);
  diagnostics.log.giLogLevel = 2;

  const std::string text = diagnostics.ReportError(" DeleteLog()  Error: ", RunError::PathFileAccess());
  EXPECT_EQ(text, "SLV_NEIC_I5_Format.Dll DeleteLog()  Error:  75 Path/File access error");
  // The entry reads " 3//", the text and a closing "//", and the next index gives "END", so
  // exactly one message was queued.
  EXPECT_EQ(diagnostics.gMsgArray.GetAMessage(1), " 3//" + text + "//");
  EXPECT_EQ(diagnostics.gMsgArray.GetAMessage(2), "END");
  EXPECT_EQ(diagnostics.gMsgArray.Status(), 3);
  EXPECT_TRUE(shown.empty()) << "only the listed routines show a message box";

  diagnostics.log.Close();
  EXPECT_EQ(ReadFile(path), text + "\n");
}

TEST_F(DiagnosticsTest, ReportErrorWithBoxAlsoShowsTheText) {
  const std::string text = diagnostics.ReportErrorWithBox(" CheckBreak() Error: ", RunError::SubscriptOutOfRange());
  EXPECT_EQ(text, "SLV_NEIC_I5_Format.Dll CheckBreak() Error:  9 Subscript out of range");
  EXPECT_EQ(shown, std::vector<std::string>{text});
  EXPECT_EQ(diagnostics.gMsgArray.GetAMessage(1), " 3//" + text + "//");
}

TEST_F(DiagnosticsTest, ReportErrorWithTheLogClosedStillQueues) {
  diagnostics.ReportError(" OpenLog()  Error: ", RunError::PathNotFound());
  diagnostics.ReportError(" OpenLog()  Error: ", RunError::DiskFull());
  // With no log open each report still queues, and the second report takes entry 2.
  EXPECT_EQ(diagnostics.gMsgArray.GetAMessage(2), " 3//SLV_NEIC_I5_Format.Dll OpenLog()  Error:  61 Disk full//");
}

TEST_F(DiagnosticsTest, DefaultMessageBoxWritesToStandardError) {
  // Passing nullptr restores the default box, which writes the text and a newline to standard
  // error.
  diagnostics.SetMessageBox(nullptr);
  ::testing::internal::CaptureStderr();
  diagnostics.ShowMessageBox("shown text");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "shown text\n");
}

TEST(AsRunError, MapsCaughtExceptions) {
  struct Case {
    std::exception_ptr caught;
    int number;
    std::string description;
  };
  const Case cases[] = {
      {std::make_exception_ptr(RunError::TypeMismatch()), 13, "Type mismatch"},
      {std::make_exception_ptr(std::bad_alloc()), 7, "Out of memory"},
      {std::make_exception_ptr(std::out_of_range("index")), 9, "Subscript out of range"},
      {std::make_exception_ptr(std::system_error(ENOSPC, std::generic_category())), 61, "Disk full"},
      {std::make_exception_ptr(42), 51, "Internal error"},
  };
  for (const Case& c : cases) {
    RunError error = AsRunError(c.caught);
    EXPECT_EQ(error.Number(), c.number);
    EXPECT_EQ(error.Description(), c.description);
  }
  // Only the start of the description is checked, so any text after it may vary.
  RunError other = AsRunError(std::make_exception_ptr(std::invalid_argument("stoi")));
  EXPECT_EQ(other.Number(), 5);
  EXPECT_TRUE(other.Description().starts_with("Invalid procedure call or argument")) << other.Description();
}

TEST(AsRunError, VectorAtOutOfRangeIsSubscriptOutOfRange) {
  // at(3) on three elements throws std::out_of_range, which must map to 9 like a directly made
  // out_of_range.
  std::vector<int> values(3);
  try {
    (void)values.at(3);
    FAIL() << "no exception";
  } catch (...) {
    EXPECT_EQ(AsRunError(std::current_exception()).Number(), 9);
  }
}

}  // namespace
}  // namespace slv837i
