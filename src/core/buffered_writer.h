// Bytes written to a file descriptor through a large buffer of our own: one system call per
// megabyte, whatever the size of the pieces. Once a megabyte is full, a writer thread of this
// object writes it while the caller fills the next one, so a long run's computing and its disk
// writes overlap; writes still reach the file in the order given. Failures come back as errno
// values: a failure of a write in the background shows at the next full megabyte, or at the
// latest at Flush or Close, and the bytes it did not write stay queued for the next attempt.
#pragma once

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace slv837i {

class BackgroundWrites;

// A growable run of bytes: appending is a copy into place, with no checks beyond the room left.
class ByteBuffer {
 public:
  const char* data() const { return data_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  void clear() { size_ = 0; }
  void reserve(size_t capacity);
  void append(std::string_view bytes) {
    if (bytes.size() > capacity_ - size_) reserve(size_ + bytes.size() + (size_ >> 1));
    if (!bytes.empty()) std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
  }
  void append(char c) {
    if (size_ == capacity_) reserve(size_ + (size_ >> 1) + 1);
    data_[size_++] = c;
  }
  // Makes room for n more bytes and returns where they go; the caller writes all n.
  char* extend(size_t n) {
    if (n > capacity_ - size_) reserve(size_ + n + (size_ >> 1));
    char* at = data_.get() + size_;
    size_ += n;
    return at;
  }
  // Removes the first n bytes.
  void erase_front(size_t n);
  void swap(ByteBuffer& other) noexcept {
    data_.swap(other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

 private:
  std::unique_ptr<char[]> data_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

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
    buffer_.append(c);
    return buffer_.size() >= kCapacity ? HandOver() : 0;
  }
  // Appends the pieces and then the end character, making room for them all at once.
  int AppendLine(std::initializer_list<std::string_view> pieces, char end) {
    size_t total = 1;
    for (std::string_view piece : pieces) total += piece.size();
    char* out = buffer_.extend(total);
    for (std::string_view piece : pieces) {
      if (!piece.empty()) std::memcpy(out, piece.data(), piece.size());
      out += piece.size();
    }
    *out = end;
    return buffer_.size() >= kCapacity ? HandOver() : 0;
  }
  // Appends n bytes that fill writes in place (it is given where they go), then the end character.
  template <typename Fill>
  int AppendLineInPlace(size_t n, char end, const Fill& fill) {
    char* out = buffer_.extend(n + 1);
    fill(out);
    out[n] = end;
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
  ByteBuffer buffer_;
  std::unique_ptr<BackgroundWrites> background_;
};

}  // namespace slv837i
