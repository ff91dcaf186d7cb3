// The log file's open, line and close primitives.
#include "core/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/run_error.h"

namespace slv837i {

LogFile::~LogFile() { writer_.Close(); }

void LogFile::Open(const std::string& path) {
  if (writer_.IsOpen()) return;
  // The log holds patients' data: owner-only, and never written through a symbolic link.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) throw RunError::FromErrno(errno, false);
  writer_.Attach(fd);
  failed_ = false;
}

void LogFile::WriteLine(std::string_view text) {
  if (!writer_.IsOpen()) return;
  Note(writer_.Append(text));
  Note(writer_.Append('\n'));
}

void LogFile::WriteLine(std::initializer_list<std::string_view> pieces) {
  if (!writer_.IsOpen()) return;
  Note(writer_.AppendLine(pieces, '\n'));
}

void LogFile::Close() {
  if (!writer_.IsOpen()) return;
  Note(writer_.Close());
  if (failed_) {
    failed_ = false;
    throw RunError::FromErrno(errno_, false);
  }
}

}  // namespace slv837i

namespace slv837i {

void LogGridValue(LogFile& log, std::string_view label, std::string_view value) {
  constexpr size_t kWidth = 80, kValueColumn = 24;
  label = label.substr(0, 20);
  value = value.substr(0, kWidth - kValueColumn);
  log.WriteLogInPlace(kWidth, [label, value](char* line) {
    std::memset(line, ' ', kWidth);
    if (!label.empty()) std::memcpy(line, label.data(), label.size());
    if (!value.empty()) std::memcpy(line + kValueColumn, value.data(), value.size());
  });
}

}  // namespace slv837i
