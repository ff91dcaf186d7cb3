// Bytes written to a file descriptor through a large buffer of our own: one system call per
// megabyte, whatever the size of the pieces. Failures come back as errno values.
#pragma once

#include <string>
#include <string_view>

namespace slv837i {

class BufferedWriter {
 public:
  static constexpr size_t kCapacity = 1 << 20;

  BufferedWriter() = default;
  BufferedWriter(const BufferedWriter&) = delete;
  BufferedWriter& operator=(const BufferedWriter&) = delete;
  ~BufferedWriter() { Abandon(); }

  // Takes over an open file descriptor.
  void Attach(int fd);
  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

  // Each returns 0, or the errno of the write that failed.
  int Append(std::string_view bytes) {
    buffer_.append(bytes);
    return buffer_.size() >= kCapacity ? Flush() : 0;
  }
  int Append(char c) {
    buffer_ += c;
    return buffer_.size() >= kCapacity ? Flush() : 0;
  }
  int Flush();
  // Flushes, then closes the descriptor (also when the flush failed).
  int Close();
  // Closes the descriptor and drops what was not written yet.
  void Abandon();

 private:
  int fd_ = -1;
  std::string buffer_;
};

}  // namespace slv837i
