// Buffered raw-byte output with every failure reported, into owner-only files.
#include "core/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "core/run_error.h"

namespace slv837i {

namespace {

constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

std::FILE* BufferedWriter(int fd) {
  std::FILE* f = fdopen(fd, "wb");
  if (f == nullptr) {
    int err = errno;
    ::close(fd);
    throw RunError::FromErrno(err, false);
  }
  std::setvbuf(f, nullptr, _IOFBF, 1 << 18);
  return f;
}

}  // namespace

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
  if (temporary_ && !path_.empty()) ::unlink(path_.c_str());
}

void OutputFile::Open(const std::string& path) {
  // O_NOFOLLOW: a symbolic link planted under the name is refused, not written through.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) throw RunError::FromErrno(errno, false);
  file_ = BufferedWriter(fd);
  path_ = path;
  temporary_ = false;
}

void OutputFile::OpenTemporary(const std::string& prefix) {
  std::vector<char> name(prefix.begin(), prefix.end());
  for (char c : std::string_view("XXXXXX")) name.push_back(c);
  name.push_back('\0');
  // mkstemp creates the file exclusively (an existing name or link makes it try another) with the
  // owner's rights only.
  int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) throw RunError::FromErrno(errno, false);
  path_ = name.data();
  temporary_ = true;
  file_ = BufferedWriter(fd);
}

void OutputFile::Append(std::string_view bytes) {
  if (file_ == nullptr) throw RunError{52, "Bad file name or number"};
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) throw RunError::FromErrno(errno, false);
}

void OutputFile::Close() { Finish(false); }

void OutputFile::Finish(bool durable) {
  if (file_ == nullptr) return;
  int flushed = std::fflush(file_);
  int err = errno;
  int synced = flushed == 0 && durable ? ::fsync(fileno(file_)) : 0;
  if (synced != 0) err = errno;
  int closed = std::fclose(file_);
  if (closed != 0 && flushed == 0 && synced == 0) err = errno;
  file_ = nullptr;
  if (flushed != 0 || synced != 0 || closed != 0) throw RunError::FromErrno(err, false);
}

void OutputFile::RenameTo(const std::string& path) {
  // On the disk before it takes the name, so that a crash never leaves a name without its bytes.
  Finish(true);
  if (::rename(path_.c_str(), path.c_str()) != 0) throw RunError::FromErrno(errno, false);
  path_ = path;
  temporary_ = false;
}

void OutputFile::Discard() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (temporary_ && !path_.empty()) ::unlink(path_.c_str());
  path_.clear();
  temporary_ = false;
}

}  // namespace slv837i
