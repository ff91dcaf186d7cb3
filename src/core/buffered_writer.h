// Bytes written to a file descriptor through a large buffer of our own: one system call per
// megabyte, whatever the size of the pieces. Once a megabyte is full, a writer thread of this
// object writes it while the caller fills the next one, so a long run's computing and its disk
// writes overlap; writes still reach the file in the order given. Failures come back as errno
// values: a failure of a write in the background shows at the next full megabyte, or at the
// latest at Flush or Close, and the bytes it did not write stay queued for the next attempt.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace slv837i {

class BackgroundWrites;

class BufferedWriter {
 public:
  static constexpr size_t kCapacity = 1 << 20;

  BufferedWriter();
  BufferedWriter(const BufferedWriter&) = delete;
  BufferedWriter& operator=(const BufferedWriter&) = delete;
  ~BufferedWriter();

  // Takes over an open file descriptor.
  void Attach(int fd);
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // Each returns 0, or the errno of a write that failed.
  int Append(std::string_view bytes) {
    buffer_.append(bytes);
    return buffer_.size() >= kCapacity ? HandOver() : 0;
  }
  int Append(char c) {
    buffer_ += c;
    return buffer_.size() >= kCapacity ? HandOver() : 0;
  }
  // Writes everything appended so far and waits until it is written.
  int Flush();
  // Flushes, then closes the descriptor (also when the flush failed).
  int Close();
  // Closes the descriptor and drops what was not written yet.
  void Abandon();

 private:
  // Passes the full buffer to the writer thread (started the first time).
  int HandOver();

  int fd_ = -1;
  std::string buffer_;
  std::unique_ptr<BackgroundWrites> background_;
};

}  // namespace slv837i
