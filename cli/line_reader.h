// Lines of a run file, whatever their ends ("\n", "\r\n" or "\r" alone), read a megabyte at a
// time and handed out as views into the buffer: a line is copied only when it runs across two
// megabytes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace slv837i::cli {

class LineReader {
 public:
  explicit LineReader(std::FILE* file);
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its end; the view holds until the next call. False at the end of the
  // file (or when reading failed: see Failed).
  bool Next(std::string_view& line);
  bool Failed() const { return std::ferror(file_) != 0; }

 private:
  // Reads the next megabyte.
  bool Fill();

  std::FILE* file_;
  std::unique_ptr<char[]> buffer_;
  size_t pos_ = 0, end_ = 0;
  bool skipLineFeed_ = false;   // the last line ended with a CR: a LF right after it belongs to it
  bool hasReturns_ = false;     // the megabyte holds a CR somewhere: lines are searched for one
  std::string carry_;           // a line that runs across two megabytes
};

}  // namespace slv837i::cli
