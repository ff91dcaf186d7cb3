// The log file: appending, the level gate of WriteLog, failures, and the grid-value line.
#include "core/log_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;

// Tests LogFile, which appends lines to a file opened by Open and kept until Close. WriteLine
// writes to any open log, while WriteLog and LogGridValue write at giLogLevel 2 but not at 0 or 1.
// A closed log drops every write without failing. A write failure surfaces as a run error from
// Close, and Open refuses a symbolic link. Each test gets its own TempFolder with the log path
// inside it.
class LogFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.File("SLV_NEIC_I5_Format.Log");
  LogFile log;
};

TEST_F(LogFileTest, WriteLogIsGatedByTheLevel) {
  struct Case {
    int16_t level;
    bool written;
  };
  const Case cases[] = {{0, false}, {1, false}, {2, true}};
  for (const Case& c : cases) {
    // The file is removed each round so every case starts empty, since Open appends.
    std::filesystem::remove(path);
    log.Open(path);
    log.giLogLevel = c.level;
    log.WriteLine("header");
    log.WriteLog("progress");
    log.Close();
    EXPECT_EQ(ReadFile(path), c.written ? "header\nprogress\n" : "header\n") << "level " << c.level;
  }
}

TEST_F(LogFileTest, ClosedLogWritesNothingAndDoesNotFail) {
  log.giLogLevel = 2;
  log.WriteLog("lost");
  log.WriteLine("lost");
  LogGridValue(log, "label", "value");
  EXPECT_NO_THROW(log.Close());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LogFileTest, OpenAppendsToEarlierRuns) {
  log.Open(path);
  log.WriteLine("first run");
  log.Close();
  log.Open(path);
  EXPECT_TRUE(log.IsOpen());
  log.WriteLine("second run");
  log.Close();
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(ReadFile(path), "first run\nsecond run\n");
}

TEST_F(LogFileTest, OpenWhileOpenKeepsTheOpenFile) {
  const std::string other = folder.File("other.Log");
  log.Open(path);
  // The second Open is ignored while a file is open, so the line lands in the first path and the
  // other file is never created.
  log.Open(other);
  log.WriteLine("line");
  log.Close();
  EXPECT_EQ(ReadFile(path), "line\n");
  EXPECT_FALSE(std::filesystem::exists(other));
}

TEST_F(LogFileTest, OpenInAMissingFolderIsPathNotFound) {
  EXPECT_RUN_ERROR(log.Open(folder.File("missing/SLV_NEIC_I5_Format.Log")), 76, "Path not found");
  EXPECT_FALSE(log.IsOpen());
}

// Lines of several pieces, megabytes of them: each arrives whole and in order, also where a
// line straddles the point at which a full megabyte is handed to the writer.
TEST_F(LogFileTest, LinesOfManyPiecesArriveWholeAcrossMegabytes) {
  log.Open(path);
  log.giLogLevel = 2;
  std::string expected;
  // Each line is "line ", up to five digits, a blank, 61 fillers and a newline, about 72 bytes, so
  // 40000 lines pass 2 MiB and cross at least two megabyte boundaries.
  const std::string filler(61, 'x');
  for (int i = 0; i < 40000; ++i) {
    const std::string number = std::to_string(i);
    log.WriteLog("line ", number, " ", filler, "");
    expected += "line " + number + " " + filler + "\n";
  }
  log.Close();
  ASSERT_GT(expected.size(), 2u << 20);
  // Comparing with == inside EXPECT_TRUE keeps gtest from printing megabytes of text on a failure.
  EXPECT_TRUE(ReadFile(path) == expected);
}

TEST_F(LogFileTest, FailedWriteIsReportedWhenClosed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full opens but fails each write for lack of space, so the loss shows only at Close, as
  // error 61; a second Close then does nothing.
  log.Open("/dev/full");
  log.giLogLevel = 2;
  log.WriteLog("this line cannot be stored");
  EXPECT_RUN_ERROR(log.Close(), 61, "Disk full");
  EXPECT_FALSE(log.IsOpen());
  EXPECT_NO_THROW(log.Close());
}

TEST_F(LogFileTest, GridValueColumns) {
  struct Case {
    std::string label;
    std::string value;
    std::string line;
  };
  const std::string value60 = "012345678901234567890123456789012345678901234567890123456789";
  // "Billing ID" is 10 characters plus 14 blanks, so the value starts in column 25; its 5
  // characters plus 51 blanks make 80.
  const Case cases[] = {
      {"Billing ID", "12345", "Billing ID" + std::string(14, ' ') + "12345" + std::string(51, ' ')},
      // The label is cut at 20 characters; the value still starts in column 25.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "V",
       "ABCDEFGHIJKLMNOPQRST" + std::string(4, ' ') + "V" + std::string(55, ' ')},
      // The value is cut at column 80.
      {"L", value60, "L" + std::string(23, ' ') + value60.substr(0, 56)},
      {"", "", std::string(80, ' ')},
  };
  log.Open(path);
  log.giLogLevel = 2;
  std::string expected;
  for (const Case& c : cases) {
    ASSERT_EQ(c.line.size(), 80u);
    LogGridValue(log, c.label, c.value);
    expected += c.line + "\n";
  }
  log.Close();
  EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(LogFileTest, GridValueFollowsTheLevelGate) {
  log.Open(path);
  log.giLogLevel = 1;
  LogGridValue(log, "Billing ID", "12345");
  log.Close();
  EXPECT_EQ(ReadFile(path), "");
}

TEST_F(LogFileTest, TheLogIsTheOwnersOnlyAndNeverWrittenThroughALink) {
  log.Open(path);
  log.WriteLine("patient data");
  log.Close();
  // Masking with perms::all keeps only the permission bits, which must be exactly owner read and
  // write.
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

  std::filesystem::remove(path);
  const std::string target = folder.File("elsewhere.txt");
  testing::WriteFile(target, "kept");
  std::filesystem::create_symlink(target, path);
  EXPECT_THROW(log.Open(path), RunError);
  EXPECT_FALSE(log.IsOpen());
  EXPECT_EQ(ReadFile(target), "kept");
}

}  // namespace
}  // namespace slv837i
