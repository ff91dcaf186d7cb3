// Raw-byte output files: bytes as given, truncation on open, and every failure raised with the
// error number the original run time gives.
#include "core/output_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/temp_folder.h"
#include "support/run_error_expect.h"

namespace slv837i {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

class OutputFileTest : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.File("claims.txt");
  OutputFile out;
};

TEST_F(OutputFileTest, WritesRawBytesInOrder) {
  const std::string bytes("ISA*00*~\r\nGS\0*\xE9\xFF~", 17);
  out.Open(path);
  EXPECT_TRUE(out.IsOpen());
  out.Append(bytes.substr(0, 5));
  out.Append("");
  out.Append(bytes.substr(5));
  out.Close();
  EXPECT_FALSE(out.IsOpen());
  EXPECT_EQ(ReadFile(path), bytes);
}

TEST_F(OutputFileTest, LargeOutputIsComplete) {
  std::string block(1000, 'x');
  block.back() = '~';
  out.Open(path);
  for (int i = 0; i < 1000; ++i) out.Append(block);
  out.Close();
  EXPECT_EQ(std::filesystem::file_size(path), 1000u * 1000u);
}

TEST_F(OutputFileTest, OpenTruncatesAnExistingFile) {
  WriteFile(path, "old contents of an earlier run");
  out.Open(path);
  out.Append("new");
  out.Close();
  EXPECT_EQ(ReadFile(path), "new");
}

TEST_F(OutputFileTest, MissingFolderIsPathNotFound) {
  EXPECT_RUN_ERROR(out.Open(folder.File("no_such_folder/claims.txt")), 76, "Path not found");
  EXPECT_FALSE(out.IsOpen());
}

TEST_F(OutputFileTest, FileInPlaceOfAFolderIsPathNotFound) {
  WriteFile(path, "");
  EXPECT_RUN_ERROR(out.Open(path + "/claims.txt"), 76, "Path not found");
}

TEST_F(OutputFileTest, FolderInPlaceOfTheFileIsAccessError) {
  EXPECT_RUN_ERROR(out.Open(folder.Path()), 75, "Path/File access error");
}

TEST_F(OutputFileTest, ReadOnlyFolderIsAccessError) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  std::filesystem::permissions(folder.FsPath(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
  EXPECT_RUN_ERROR(out.Open(path), 75, "Path/File access error");
}

TEST_F(OutputFileTest, AppendWithoutOpenIsBadFileNumber) {
  EXPECT_RUN_ERROR(out.Append("x"), 52, "Bad file name or number");
  EXPECT_NO_THROW(out.Close());
}

TEST_F(OutputFileTest, DiskFullShowsWhenClosed) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  out.Open("/dev/full");
  out.Append("ISA*00*~");
  EXPECT_RUN_ERROR(out.Close(), 61, "Disk full");
  EXPECT_FALSE(out.IsOpen());
  EXPECT_NO_THROW(out.Close());
}

// A full megabyte is written in the background: its failure shows at the next full megabyte, and
// again at the close, which tries the bytes not written once more.
TEST_F(OutputFileTest, DiskFullShowsOnTheNextLargeAppend) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  out.Open("/dev/full");
  out.Append(std::string(1 << 20, 'x'));
  EXPECT_RUN_ERROR(out.Append(std::string(1 << 20, 'y')), 61, "Disk full");
  EXPECT_RUN_ERROR(out.Close(), 61, "Disk full");
}

// A piece larger than the buffer, between small ones, arrives whole and in its place.
TEST_F(OutputFileTest, APieceLargerThanTheBufferArrivesWhole) {
  std::string big(3 * BufferedWriter::kCapacity + 7, 'b');
  for (size_t i = 0; i < big.size(); i += 4099) big[i] = static_cast<char>('0' + i % 10);
  out.Open(path);
  out.Append("head~");
  out.Append(big);
  out.Append("~tail");
  out.Close();
  EXPECT_EQ(ReadFile(path), "head~" + big + "~tail");
}

// Megabytes written in the background and the rest written at the close reach the file whole and
// in order, also when the file is renamed into place.
TEST_F(OutputFileTest, ManyMegabytesArriveInOrder) {
  std::string expected;
  out.OpenTemporary(path + ".tmp-");
  for (int i = 0; i < 5000; ++i) {
    const std::string piece = std::to_string(i) + std::string(static_cast<size_t>(i % 997), static_cast<char>('a' + i % 26)) + "~";
    expected += piece;
    out.Append(piece);
  }
  ASSERT_GT(expected.size(), 2u * BufferedWriter::kCapacity);
  out.RenameTo(path);
  EXPECT_EQ(ReadFile(path), expected);
}

}  // namespace
}  // namespace slv837i
