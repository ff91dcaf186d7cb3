// The segment writer: trailing-element trim, the amount rule, dropped segments and the segment
// count, the claim file's open and close, wrapping, and write failures reaching the host.
#include "x12/segment_writer.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

class SegmentWriterTest : public ::testing::Test {
 protected:
  SegmentWriterTest() {
    run.gsOutputPath = folder.Path();
    run.gsASCIIFilenm = folder.File("CLAIMS.837");
  }
  void OpenLogAtLevel2() {
    run.diag.log.Open(folder.File("test.log"));
    run.diag.log.giLogLevel = 2;
  }
  // The claim file under its final name, and the bytes written so far under its temporary name.
  std::string Claims() { return ReadFile(run.gsASCIIFilenm); }
  std::string Written() { return ReadFile(run.claimFile.Path()); }
  bool NoTemporaryFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().find(".tmp-") != std::string::npos) return false;
    return true;
  }

  TempFolder folder;
  RunState run;
};

TEST_F(SegmentWriterTest, CleansEachSegmentAndAppendsItWithItsTerminator) {
  struct Case {
    std::string segment;
    std::string written;
  };
  const Case cases[] = {
      {"NM1*85*2*CLINIC*****XX*", "NM1*85*2*CLINIC*****XX~"},
      {"REF*EI*", "REF*EI~"},
      {"REF*EI*   ", "REF*EI~"},
      {"SV2*0450*HC:99213*0.50*UN*1", "SV2*0450*HC:99213*.50*UN*1~"},
      {"AMT*D*0.5", "AMT*D*.5~"},
      // The first "0." lies in 10.00 and is followed by a digit: every "*0." is shortened.
      {"SV2*0450*10.00*UN*0.5", "SV2*0450*10.00*UN*.5~"},
      // The first "0." (in "10.") is followed by a blank-less separator: nothing changes.
      {"CAS*CO*10.*0.5", "CAS*CO*10.*0.5~"},
      {"AMT*D*0.50*0.25", "AMT*D*.50*.25~"},
      {"HI*BK:0.5", "HI*BK:0.5~"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(OpenASCIIout(run), 0);
    std::string segment = c.segment;
    EXPECT_EQ(WriteASCIIOUT(run, segment), 0) << c.segment;
    EXPECT_EQ(segment + "~", c.written) << "the caller's segment is cleaned too";
    run.claimFile.Close();
    EXPECT_EQ(Written(), c.written) << c.segment;
  }
}

TEST_F(SegmentWriterTest, SegmentWithoutElementsIsDroppedLoggedAndUncounted) {
  OpenLogAtLevel2();
  ASSERT_EQ(OpenASCIIout(run), 0);
  for (std::string segment : {"ST*837*1", "DTP***", "NM1*41*2*SUBMITTER", "PER*"}) {
    IncrementSegmentCount(run);
    EXPECT_EQ(WriteASCIIOUT(run, segment), 0);
  }
  // Dropped envelope segments were never counted, so they are not taken back.
  for (std::string segment : {"GE*", "ISA", "IEA**", "GS"}) EXPECT_EQ(WriteASCIIOUT(run, segment), 0);
  run.claimFile.Close();
  run.diag.log.Close();

  EXPECT_EQ(Written(), "ST*837*1~NM1*41*2*SUBMITTER~");
  EXPECT_EQ(run.glSegmentCount, 2);
  std::string log = ReadFile(folder.File("test.log"));
  EXPECT_NE(log.find("#### NOT WRITING OUTPUT REC -- NOTHING BUT RECORD TYPE ####\n   rec is: DTP\n"),
            std::string::npos);
  EXPECT_NE(log.find("   rec is: PER\n"), std::string::npos);
}

TEST_F(SegmentWriterTest, OpenRemovesAnOldFileAndLeavesAnOpenFileAlone) {
  { std::ofstream(run.gsASCIIFilenm) << "old claims"; }
  ASSERT_EQ(OpenASCIIout(run), 0);
  std::string first = "ISA*00";
  WriteASCIIOUT(run, first);
  ASSERT_EQ(OpenASCIIout(run), 0);
  std::string second = "GS*HC";
  WriteASCIIOUT(run, second);
  ASSERT_EQ(CloseASCIIout(run, "NOWRAP"), 0);
  EXPECT_EQ(Claims(), "ISA*00~GS*HC~");
}

TEST_F(SegmentWriterTest, CloseWrapsIntoLinesOf80UnlessNoWrap) {
  std::string stream;
  for (int i = 0; stream.size() < 200; ++i) stream += "SEG*" + std::to_string(i % 10) + "~";
  stream.resize(200);
  struct Case {
    std::string option;
    std::string expected;
  };
  const Case cases[] = {
      {"", stream.substr(0, 80) + "\r\n" + stream.substr(80, 80) + "\r\n" + stream.substr(160) + "\r\n"},
      {"nowrap", stream.substr(0, 80) + "\r\n" + stream.substr(80, 80) + "\r\n" + stream.substr(160) + "\r\n"},
      {"NOWRAP", stream},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(OpenASCIIout(run), 0);
    run.claimFile.Append(stream);
    EXPECT_EQ(CloseASCIIout(run, c.option), 0);
    EXPECT_EQ(Claims(), c.expected) << "option '" << c.option << "'";
    EXPECT_TRUE(NoTemporaryFiles());
  }
}

TEST_F(SegmentWriterTest, AStreamOfExactlyTwoLinesEndsWithALineEnd) {
  ASSERT_EQ(OpenASCIIout(run), 0);
  run.claimFile.Append(std::string(160, 'X'));
  ASSERT_EQ(CloseASCIIout(run, ""), 0);
  EXPECT_EQ(Claims(), std::string(80, 'X') + "\r\n" + std::string(80, 'X') + "\r\n");
}

TEST_F(SegmentWriterTest, ClosingTwiceWrapsOnce) {
  ASSERT_EQ(OpenASCIIout(run), 0);
  run.claimFile.Append(std::string(100, 'X'));
  ASSERT_EQ(CloseASCIIout(run, ""), 0);
  ASSERT_EQ(CloseASCIIout(run, ""), 0);
  EXPECT_EQ(Claims(), std::string(80, 'X') + "\r\n" + std::string(20, 'X') + "\r\n");
}

TEST_F(SegmentWriterTest, AnOutputFolderThatDoesNotExistIsReported) {
  run.gsASCIIFilenm = folder.File("missing/CLAIMS.837");
  EXPECT_EQ(OpenASCIIout(run), 3);
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1),
            " 3//SLV_NEIC_I5_Format.Dll OpenASCIIout()  Error:  76 Path not found//");
}

// /dev/full accepts the open and fails every write with "no space left on device". It is opened
// directly: opening through OpenASCIIout would first delete the file of that name.
// A full megabyte is written in the background: the failure shows with the next one, and the host
// gets the segment in hand.
TEST_F(SegmentWriterTest, AFailedWriteReachesTheHostWithTheData) {
  run.claimFile.Open("/dev/full");
  std::string first = "NTE*ADD*" + std::string(1 << 20, 'A');
  ASSERT_EQ(WriteASCIIOUT(run, first), 0);
  std::string segment = "NTE*ADD*" + std::string(1 << 20, 'B');
  EXPECT_EQ(WriteASCIIOUT(run, segment), 3);
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1), " 3//SLV_NEIC_I5_Format.Dll WriteASCIIOUT()  61 Disk full//");
  EXPECT_TRUE(run.diag.gMsgArray.GetAMessage(2) == " 3//The Data was: " + segment + "//")
      << "second message: the segment";
  EXPECT_EQ(run.diag.gMsgArray.Status(), 3);
}

TEST_F(SegmentWriterTest, AWriteFailureFoundAtCloseIsReported) {
  run.claimFile.Open("/dev/full");
  std::string segment = "ST*837*420001*005010X223A2";
  ASSERT_EQ(WriteASCIIOUT(run, segment), 0);  // still in the buffer
  EXPECT_EQ(CloseASCIIout(run, "NOWRAP"), 3);
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1), " 3//SLV_NEIC_I5_Format.Dll CloseASCIIout()  Error:  61 Disk full//");
}

TEST_F(SegmentWriterTest, WrappingAFileThatVanishedIsReportedAndLeavesNoTemporaryFile) {
  ASSERT_EQ(OpenASCIIout(run), 0);
  run.claimFile.Close();
  std::filesystem::remove(run.claimFile.Path());
  EXPECT_EQ(WrapTheOutputFile(run, 80, "\r\n"), 3);
  EXPECT_EQ(run.diag.gMsgArray.GetAMessage(1),
            " 3//SLV_NEIC_I5_Format.Dll WrapTheOutputFile()  Error:  53 File not found//");
  EXPECT_TRUE(NoTemporaryFiles());
  EXPECT_FALSE(std::filesystem::exists(run.gsASCIIFilenm));
}

TEST_F(SegmentWriterTest, TheClaimFileTakesItsNameOnlyWhenComplete) {
  WriteFile(run.gsASCIIFilenm, "an earlier run's file");
  ASSERT_EQ(OpenASCIIout(run), 0);
  EXPECT_EQ(ReadFile(run.gsASCIIFilenm), "an earlier run's file") << "the earlier file stays while the run goes on";
  EXPECT_TRUE(run.claimFile.Path().starts_with(run.gsASCIIFilenm + ".tmp-")) << run.claimFile.Path();
  std::string segment = "ST*837*420001*005010X223A2";
  ASSERT_EQ(WriteASCIIOUT(run, segment), 0);
  run.claimFile.Close();
  EXPECT_EQ(ReadFile(run.gsASCIIFilenm), "an earlier run's file") << "a written but unfinished file has no final name";
  EXPECT_EQ(std::filesystem::status(run.claimFile.Path()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SegmentWriterTest, AnAbandonedClaimFileLeavesNothingBehind) {
  {
    RunState abandoned;
    abandoned.gsASCIIFilenm = run.gsASCIIFilenm;
    ASSERT_EQ(OpenASCIIout(abandoned), 0);
    abandoned.claimFile.Append("ISA*00*");
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.FsPath()));
}

TEST_F(SegmentWriterTest, TheFinishedFileIsTheOwnersOnlyAndReplacesALinkInsteadOfFollowingIt) {
  const std::string target = folder.File("elsewhere.txt");
  WriteFile(target, "not to be touched");
  ASSERT_EQ(OpenASCIIout(run), 0);
  std::filesystem::create_symlink(target, run.gsASCIIFilenm);  // planted while the run writes
  run.claimFile.Append(std::string(100, 'X'));
  ASSERT_EQ(CloseASCIIout(run, ""), 0);
  EXPECT_EQ(ReadFile(target), "not to be touched");
  EXPECT_FALSE(std::filesystem::is_symlink(run.gsASCIIFilenm));
  EXPECT_EQ(Claims(), std::string(80, 'X') + "\r\n" + std::string(20, 'X') + "\r\n");
  EXPECT_EQ(std::filesystem::status(run.gsASCIIFilenm).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_TRUE(NoTemporaryFiles());
}

}  // namespace
}  // namespace slv837i
