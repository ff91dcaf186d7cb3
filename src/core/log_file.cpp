// The log file's open, line and close primitives.
#include "core/log_file.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
  if (!log.Logging()) return;
  char line[80];
  std::fill(std::begin(line), std::end(line), ' ');
  label = label.substr(0, 20);
  value = value.substr(0, 56);
  std::copy(label.begin(), label.end(), line);
  std::copy(value.begin(), value.end(), line + 24);
  log.WriteLog(std::string_view(line, sizeof line));
}

}  // namespace slv837i
