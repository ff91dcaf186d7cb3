// Writing through our own buffer.
#include "core/buffered_writer.h"

#include <unistd.h>

#include <cerrno>

namespace slv837i {

void BufferedWriter::Attach(int fd) {
  Abandon();
  fd_ = fd;
  buffer_.reserve(kCapacity + (kCapacity >> 4));
}

int BufferedWriter::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : EIO;
      buffer_.erase(0, done);
      return err;
    }
    done += static_cast<size_t>(n);
  }
  buffer_.clear();
  return 0;
}

int BufferedWriter::Close() {
  if (fd_ < 0) return 0;
  int err = Flush();
  if (::close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  buffer_.clear();
  return err;
}

void BufferedWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
}

}  // namespace slv837i
