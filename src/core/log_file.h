// The plain-text log file: opened for appending, buffered, "\n" line ends. Lines go in directly
// (header and footer) or through WriteLog, which writes only at log level 2.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/buffered_writer.h"
#include "core/number_text.h"
#include <initializer_list>
#include <string>
#include <string_view>

namespace slv837i {

// A piece of a log line as text: texts as they are, numbers (Signed) as SignedText writes them.
template <typename Text>
std::string_view LogPiece(const Text& text) {
  return std::string_view(text);
}
inline SignedDigits LogPiece(Signed number) { return SignedDigits(number.value); }

class LogFile {
 public:
  LogFile() = default;
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  // Opens the file for appending; RunError when it cannot be opened.
  void Open(const std::string& path);
  bool IsOpen() const { return writer_.IsOpen(); }
  // Writes one line whatever the level (header and footer lines).
  void WriteLine(std::string_view text);
  // Writes one line made of the pieces, one after the other.
  void WriteLine(std::initializer_list<std::string_view> pieces);
  // Whether WriteLog writes: a caller can skip composing a line nobody will read.
  bool Logging() const { return giLogLevel > 1 && writer_.IsOpen(); }
  // Writes one line, made of the pieces given, only when the log is open and the level is above 1
  // (the line is not composed otherwise). Never fails.
  template <typename... Pieces>
  void WriteLog(std::string_view first, const Pieces&... rest) {
    if (Logging()) WriteLine({first, std::string_view(LogPiece(rest))...});
  }
  // Writes, like WriteLog, one line of exactly n characters that fill writes in place (it is given
  // where they go): a fixed-width line costs no copy of its own.
  template <typename Fill>
  void WriteLogInPlace(size_t n, const Fill& fill) {
    if (Logging()) Note(writer_.AppendLineInPlace(n, '\n', fill));
  }
  // Closes the file; RunError when some line could not be written.
  void Close();

  // 0 = off, 1 = open but WriteLog lines suppressed, 2 = all lines written.
  int16_t giLogLevel = 0;

 private:
  void Note(int err) {
    if (err != 0 && !failed_) {
      errno_ = err;
      failed_ = true;
    }
  }

  BufferedWriter writer_;
  bool failed_ = false;
  int errno_ = 0;
};

}  // namespace slv837i

namespace slv837i {

// Lists a grid value: an 80-column line with the label in columns 1 to 20 (cut at 20) and the
// value from column 25 (cut at column 80), written through WriteLog.
void LogGridValue(LogFile& log, std::string_view label, std::string_view value);

}  // namespace slv837i
