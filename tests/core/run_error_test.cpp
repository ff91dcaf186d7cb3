// The run-time error: numbers and descriptions as the original run time gives them, and the error
// a failed file operation stands for.
#include "core/run_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

namespace slv837i {
namespace {

TEST(RunError, NamedErrorsCarryTheirNumberAndDescription) {
  struct Case {
    RunError error;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {RunError::Overflow(), 6, "Overflow"},
      {RunError::SubscriptOutOfRange(), 9, "Subscript out of range"},
      {RunError::TypeMismatch(), 13, "Type mismatch"},
      {RunError::FileNotFound(), 53, "File not found"},
      {RunError::DiskFull(), 61, "Disk full"},
      {RunError::PathFileAccess(), 75, "Path/File access error"},
      {RunError::PathNotFound(), 76, "Path not found"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.error.Number(), c.number);
    EXPECT_EQ(c.error.Description(), c.description);
    EXPECT_STREQ(c.error.what(), c.description);
  }
}

TEST(RunError, FromErrnoMapsFileFailures) {
  struct Case {
    int err;
    bool openingForRead;
    int number;
    const char* description;
  };
  const Case cases[] = {
      {ENOENT, true, 53, "File not found"},    {ENOENT, false, 76, "Path not found"},
      {ENOTDIR, false, 76, "Path not found"},  {ENOTDIR, true, 76, "Path not found"},
      {ENOSPC, false, 61, "Disk full"},        {EDQUOT, false, 61, "Disk full"},
      {EFBIG, false, 61, "Disk full"},         {EIO, false, 57, "Device I/O error"},
      {EACCES, false, 75, "Path/File access error"}, {EISDIR, false, 75, "Path/File access error"},
      {EROFS, false, 75, "Path/File access error"},
  };
  for (const Case& c : cases) {
    RunError e = RunError::FromErrno(c.err, c.openingForRead);
    EXPECT_EQ(e.Number(), c.number) << "errno " << c.err;
    EXPECT_EQ(e.Description(), c.description) << "errno " << c.err;
  }
}

TEST(RunError, IsAStandardRuntimeError) {
  try {
    throw RunError(5, "Invalid procedure call or argument");
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid procedure call or argument");
    return;
  }
  FAIL() << "not caught as std::runtime_error";
}

}  // namespace
}  // namespace slv837i
