// Writing through our own buffer, full megabytes written by a thread of the writer.
#include "core/buffered_writer.h"

#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace slv837i {

namespace {

// Writes all of bytes; on a failure the part written is removed from bytes and the errno returned.
int WriteAll(int fd, ByteBuffer& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : EIO;
      bytes.erase_front(done);
      return err;
    }
    done += static_cast<size_t>(n);
  }
  bytes.clear();
  return 0;
}

}  // namespace

// One write at a time on a thread of its own: the caller hands over a full buffer and gets the
// one written before in exchange, so two buffers take turns.
class BackgroundWrites {
 public:
  explicit BackgroundWrites(int fd) : fd_(fd), thread_([this] { Run(); }) {}
  ~BackgroundWrites() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  // Waits for the write under way; then hands over bytes for writing (bytes comes back empty, with
  // the other buffer's memory). When the earlier write failed, nothing is handed over: bytes comes
  // back as what that write left unwritten followed by bytes, and its errno is returned.
  int Submit(ByteBuffer& bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    if (const int err = TakeFailure(bytes); err != 0) return err;
    pending_.swap(bytes);
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
    return 0;
  }

  // Waits for the write under way; its failure as in Submit.
  int Wait(ByteBuffer& bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    return TakeFailure(bytes);
  }

 private:
  // With the lock held: the failure of the last write, its unwritten bytes put before bytes.
  int TakeFailure(ByteBuffer& bytes) {
    if (error_ == 0) return 0;
    const int err = error_;
    error_ = 0;
    pending_.append(std::string_view(bytes.data(), bytes.size()));
    pending_.swap(bytes);
    pending_.clear();
    return err;
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return busy_ || stop_; });
      if (!busy_) return;
      lock.unlock();
      const int err = WriteAll(fd_, pending_);
      lock.lock();
      error_ = err;
      busy_ = false;
      changed_.notify_all();
    }
  }

  const int fd_;
  std::mutex mutex_;
  std::condition_variable changed_;
  ByteBuffer pending_;  // the bytes being written; after a failure, those left unwritten
  bool busy_ = false;
  bool stop_ = false;
  int error_ = 0;
  std::thread thread_;  // last: started once the members above exist
};

void ByteBuffer::reserve(size_t capacity) {
  if (capacity <= capacity_) return;
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
  data_ = std::move(grown);
  capacity_ = capacity;
}

void ByteBuffer::erase_front(size_t n) {
  std::memmove(data_.get(), data_.get() + n, size_ - n);
  size_ -= n;
}

BufferedWriter::BufferedWriter() = default;

BufferedWriter::~BufferedWriter() { Abandon(); }

void BufferedWriter::Attach(int fd) {
  Abandon();
  fd_ = fd;
  buffer_.reserve(kCapacity + (kCapacity >> 4));
}

int BufferedWriter::HandOver() {
  if (!background_) {
    try {
      background_ = std::make_unique<BackgroundWrites>(fd_);
    } catch (...) {
      return WriteAll(fd_, buffer_);  // no thread to be had: the caller writes, as it waits anyway
    }
  }
  const int err = background_->Submit(buffer_);
  buffer_.reserve(kCapacity + (kCapacity >> 4));
  return err;
}

int BufferedWriter::Flush() {
  if (background_)
    if (const int err = background_->Wait(buffer_); err != 0) return err;
  return WriteAll(fd_, buffer_);
}

int BufferedWriter::Close() {
  if (fd_ < 0) return 0;
  int err = Flush();
  background_.reset();
  if (::close(fd_) != 0 && err == 0) err = errno;
  fd_ = -1;
  buffer_.clear();
  return err;
}

void BufferedWriter::Abandon() {
  background_.reset();  // waits for a write under way: the descriptor is closed after it
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
}

}  // namespace slv837i
