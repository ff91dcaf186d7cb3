// Rotating the command line's logs.
#include "cli/log_rotation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace slv837i::cli {

namespace {

std::string Numbered(const std::string& path, int n) { return path + "." + std::to_string(n); }

bool Exists(const std::string& path) {
  struct stat status;
  return ::lstat(path.c_str(), &status) == 0;
}

// Makes a log readable by its owner only; a name that is not a plain file (a link) is left alone.
void MakePrivate(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat status;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) ::fchmod(fd, 0600);
  ::close(fd);
}

std::string Failure(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

}  // namespace

std::string RotateLogs(const std::string& path, int keep) {
  if (!Exists(path)) return "";
  // The last kept log would move out of the kept ones: it goes, with any beyond it.
  for (int n = std::max(keep, 1); Exists(Numbered(path, n)); ++n)
    if (::unlink(Numbered(path, n).c_str()) != 0) return Failure("cannot delete", Numbered(path, n));
  for (int n = keep - 1; n >= 1; --n) {
    if (!Exists(Numbered(path, n))) continue;
    if (::rename(Numbered(path, n).c_str(), Numbered(path, n + 1).c_str()) != 0)
      return Failure("cannot rename", Numbered(path, n));
    MakePrivate(Numbered(path, n + 1));
  }
  if (keep == 0) {
    if (::unlink(path.c_str()) != 0) return Failure("cannot delete", path);
    return "";
  }
  if (::rename(path.c_str(), Numbered(path, 1).c_str()) != 0) return Failure("cannot rename", path);
  MakePrivate(Numbered(path, 1));
  return "";
}

}  // namespace slv837i::cli
