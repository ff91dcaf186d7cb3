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

void Check(int err) {
  if (err != 0) throw RunError::FromErrno(err, false);
}

}  // namespace

OutputFile::~OutputFile() {
  writer_.Abandon();
  if (temporary_ && !path_.empty()) ::unlink(path_.c_str());
}

void OutputFile::Open(const std::string& path) {
  // O_NOFOLLOW: a symbolic link planted under the name is refused, not written through.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
  if (fd < 0) throw RunError::FromErrno(errno, false);
  writer_.Attach(fd);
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
  writer_.Attach(fd);
}

void OutputFile::Append(std::string_view bytes) {
  if (!writer_.IsOpen()) throw RunError{52, "Bad file name or number"};
  Check(writer_.Append(bytes));
}

void OutputFile::Close() { Finish(false); }

void OutputFile::Finish(bool durable) {
  if (!writer_.IsOpen()) return;
  int err = writer_.Flush();
  if (err == 0 && durable && ::fsync(writer_.Descriptor()) != 0) err = errno;
  const int closed = writer_.Close();
  Check(err != 0 ? err : closed);
}

void OutputFile::RenameTo(const std::string& path) {
  // On the disk before it takes the name, so that a crash never leaves a name without its bytes.
  Finish(true);
  if (::rename(path_.c_str(), path.c_str()) != 0) throw RunError::FromErrno(errno, false);
  path_ = path;
  temporary_ = false;
}

void OutputFile::Discard() {
  writer_.Abandon();
  if (temporary_ && !path_.empty()) ::unlink(path_.c_str());
  path_.clear();
  temporary_ = false;
}

}  // namespace slv837i
