// Buffered raw-byte output with every failure reported, into owner-only files.
#include "core/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>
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

namespace {

constexpr size_t kUniqueCharacters = 6;

// Six characters of letters and digits, at random.
std::string UniqueSuffix() {
  static constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  unsigned char bytes[kUniqueCharacters];
  if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) throw RunError::FromErrno(errno, false);
  std::string suffix;
  for (unsigned char b : bytes) suffix += kAlphabet[b % kAlphabet.size()];
  return suffix;
}

std::string FolderOf(const std::string& prefix) {
  const size_t slash = prefix.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : prefix.substr(0, slash);
}

// A new locked file under prefix + six unique characters: created unnamed (O_TMPFILE), locked,
// then given its name, so that no run ever sees it named and unlocked. Where the file system
// cannot create unnamed files, it is created under its name and locked at once.
int CreateLockedTemporary(const std::string& prefix, std::string& path) {
  int fd = ::open(FolderOf(prefix).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kOwnerOnly);
  if (fd >= 0) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      ::close(fd);
      throw RunError::FromErrno(err, false);
    }
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
      path = prefix + UniqueSuffix();
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
      if (errno != EEXIST) break;
    }
    const int err = errno;
    ::close(fd);
    if (err != EXDEV && err != ENOENT && err != EPERM) throw RunError::FromErrno(err, false);
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    throw RunError::FromErrno(errno, false);
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = prefix + UniqueSuffix();
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX | LOCK_NB);
      return fd;
    }
    if (errno != EEXIST) break;
  }
  throw RunError::FromErrno(errno, false);
}

}  // namespace

void OutputFile::OpenTemporary(const std::string& prefix) {
  std::string path;
  const int fd = CreateLockedTemporary(prefix, path);
  path_ = path;
  temporary_ = true;
  writer_.Attach(fd);
}

void RemoveStaleTemporaries(const std::string& prefix) {
  const std::string folder = FolderOf(prefix);
  const std::string base = prefix.substr(prefix.rfind('/') == std::string::npos ? 0 : prefix.rfind('/') + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() == base.size() + kUniqueCharacters && name.starts_with(base)) names.emplace_back(name);
  }
  ::closedir(dir);
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat info {};
    // Only a plain file of this user that nobody holds locked.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
      ::unlink(path.c_str());
    ::close(fd);
  }
}

void OutputFile::Append(std::string_view bytes) {
  if (!writer_.IsOpen()) throw RunError{52, "Bad file name or number"};
  Check(writer_.Append(bytes));
}

void OutputFile::Flush() {
  if (writer_.IsOpen()) Check(writer_.Flush());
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
