// The run file's lines, read a megabyte at a time.
#include "cli/line_reader.h"

#include <cstring>

namespace slv837i::cli {

namespace {
constexpr size_t kChunk = 1 << 20;
}

// The buffer is not filled in advance: only what is read into it is ever touched.
LineReader::LineReader(std::FILE* file) : file_(file), buffer_(new char[kChunk]) {}

bool LineReader::Fill() {
  end_ = std::fread(buffer_.get(), 1, kChunk, file_);
  pos_ = 0;
  hasReturns_ = std::memchr(buffer_.get(), '\r', end_) != nullptr;
  return end_ > 0;
}

bool LineReader::Next(std::string_view& line) {
  carry_.clear();
  bool carrying = false;
  for (;;) {
    if (pos_ == end_ && !Fill()) {
      line = carry_;
      return carrying;  // a last line without its end
    }
    const char* start = buffer_.get() + pos_;
    const char* stop = buffer_.get() + end_;
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (*start == '\n') {
        ++pos_;
        continue;
      }
    }
    // The line ends at the first line feed, or at a carriage return before it.
    const char* p = static_cast<const char*>(std::memchr(start, '\n', static_cast<size_t>(stop - start)));
    if (p == nullptr) p = stop;
    if (hasReturns_)
      if (const void* cr = std::memchr(start, '\r', static_cast<size_t>(p - start)); cr != nullptr)
        p = static_cast<const char*>(cr);
    pos_ += static_cast<size_t>(p - start);
    if (p == stop) {
      carry_.append(start, p);
      carrying = true;
      continue;
    }
    skipLineFeed_ = *p == '\r';
    ++pos_;
    if (carrying) {
      carry_.append(start, p);
      line = carry_;
    } else {
      line = std::string_view(start, static_cast<size_t>(p - start));
    }
    return true;
  }
}

}  // namespace slv837i::cli
