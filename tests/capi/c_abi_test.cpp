// The C interface, driven by a host written in C.
#include <gtest/gtest.h>

#include <string>

#include "capi/c_host.h"
#include "support/temp_folder.h"

namespace {

TEST(CInterface, DrivesAWholeRunFromC) {
  slv837i::testing::TempFolder folder;
  std::string transcript(8192, '\0');
  int length = RunCHost(folder.Path().c_str(), transcript.data(), transcript.size());
  ASSERT_GT(length, 0);
  transcript.resize(length);

  EXPECT_EQ(transcript.substr(0, transcript.find('\n')), "BCM-1 1");
  EXPECT_NE(transcript.find(" 1//BCM//0005//2408.28.3//\n 1//BCM//0010//"), std::string::npos);
  EXPECT_NE(transcript.find(" 1//BCM//0020//1613~Billing Code~Field 2~Field 3~Field 4~Field 5//\nEND\n"),
            std::string::npos);
  EXPECT_NE(transcript.find("REC 3\n 3//Please call support for help//\n"), std::string::npos);
  EXPECT_NE(transcript.find("REC 3\nERR Record#  2 Record Key: A /B\nERR cleared\n"), std::string::npos);
  EXPECT_NE(transcript.find("EOF 0\nDONE 0\nVERSION 2408.28.3 BOXES 0\n"), std::string::npos);
  EXPECT_NE(transcript.find("NULL 3 3 1 1 END\n"), std::string::npos);
  // The run failed at its first record (not a practice record): no claim file is started.
  EXPECT_FALSE(std::filesystem::exists(folder.File("C.837")));
}

}  // namespace
