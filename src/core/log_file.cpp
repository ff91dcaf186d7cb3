// The log file's open, line and close primitives.
#include "core/log_file.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/run_error.h"

namespace slv837i {

LogFile::~LogFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void LogFile::Open(const std::string& path) {
  if (file_ != nullptr) return;
  // The log holds patients' data: owner-only, and never written through a symbolic link.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) throw RunError::FromErrno(errno, false);
  std::FILE* f = fdopen(fd, "ab");
  if (f == nullptr) {
    int err = errno;
    ::close(fd);
    throw RunError::FromErrno(err, false);
  }
  std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
  file_ = f;
  failed_ = false;
}

void LogFile::WriteLine(std::string_view text) {
  if (file_ == nullptr) return;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
      std::fputc('\n', file_) == EOF) {
    if (!failed_) errno_ = errno;
    failed_ = true;
  }
}

void LogFile::WriteLine(std::initializer_list<std::string_view> pieces) {
  if (file_ == nullptr) return;
  bool written = true;
  for (std::string_view piece : pieces) written = written && std::fwrite(piece.data(), 1, piece.size(), file_) == piece.size();
  if (!written || std::fputc('\n', file_) == EOF) {
    if (!failed_) errno_ = errno;
    failed_ = true;
  }
}

void LogFile::Close() {
  if (file_ == nullptr) return;
  if (std::fflush(file_) != 0 && !failed_) {
    errno_ = errno;
    failed_ = true;
  }
  std::fclose(file_);
  file_ = nullptr;
  if (failed_) {
    failed_ = false;
    throw RunError::FromErrno(errno_, false);
  }
}

}  // namespace slv837i

namespace slv837i {

void LogGridValue(LogFile& log, std::string_view label, std::string_view value) {
  if (!log.Logging()) return;
  std::string line(80, ' ');
  line.replace(0, std::min<size_t>(label.size(), 20), label.substr(0, 20));
  line.replace(24, std::min<size_t>(value.size(), 56), value.substr(0, 56));
  log.WriteLog(line);
}

}  // namespace slv837i
