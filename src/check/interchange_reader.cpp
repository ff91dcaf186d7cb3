// The interchange read segment by segment, its delimiters taken from its ISA.
#include "check/interchange_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

namespace slv837i::check {

namespace {

constexpr size_t kChunk = 1 << 20;
// The ISA has sixteen elements; the segment terminator follows the one character of ISA16.
constexpr int kIsaElements = 16;
// An ISA of fixed widths is 106 characters; one whose widths are off is still read, up to this.
constexpr size_t kLongestIsa = 512;

class FileBytes : public ByteSource {
 public:
  explicit FileBytes(const std::string& path) : path_(path), fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ < 0) throw UnreadableInterchange(path + ": " + std::strerror(errno));
  }
  ~FileBytes() override { ::close(fd_); }
  size_t Read(char* buffer, size_t size) override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, size);
      if (n >= 0) return static_cast<size_t>(n);
      if (errno != EINTR) throw UnreadableInterchange(path_ + ": " + std::strerror(errno));
    }
  }

 private:
  std::string path_;
  int fd_;
};

class MemoryBytes : public ByteSource {
 public:
  explicit MemoryBytes(std::string_view bytes) : bytes_(bytes) {}
  size_t Read(char* buffer, size_t size) override {
    const size_t n = std::min(size, bytes_.size());
    std::memcpy(buffer, bytes_.data(), n);
    bytes_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view bytes_;
};

bool IsLineBreak(int c) { return c == '\r' || c == '\n'; }

// A byte no text interchange holds: a control character other than a line break.
bool IsBinary(int c) { return (c < 0x20 && !IsLineBreak(c)) || c == 0x7F; }

std::string ByteText(int c) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", c & 0xFF);
  return text;
}

void Split(std::string_view text, char separator, std::vector<std::string_view>& parts) {
  parts.clear();
  for (size_t start = 0;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return;
    start = at + 1;
  }
}

}  // namespace

std::unique_ptr<ByteSource> FileSource(const std::string& path) { return std::make_unique<FileBytes>(path); }
std::unique_ptr<ByteSource> MemorySource(std::string_view bytes) { return std::make_unique<MemoryBytes>(bytes); }

void InterchangeReader::Fill() {
  offset_ += static_cast<int64_t>(end_);
  at_ = 0;
  end_ = source_->Read(buffer_.data(), buffer_.size());
}

int InterchangeReader::NextByte() {
  for (;;) {
    if (at_ == end_) {
      Fill();
      if (end_ == 0) return -1;
    }
    const int c = static_cast<unsigned char>(buffer_[at_++]);
    if (dropLineBreaks_ && IsLineBreak(c)) continue;
    return c;
  }
}

InterchangeReader::InterchangeReader(std::unique_ptr<ByteSource> source)
    : source_(std::move(source)), buffer_(kChunk) {
  // The ISA is read byte by byte as the file holds it: line breaks inside it are wrapping (it
  // crosses column 80 of a wrapped file), a line break right after ISA16 may be the terminator.
  dropLineBreaks_ = false;
  bool wrapped = false;
  auto next = [&]() {
    int c = NextByte();
    while (IsLineBreak(c)) {
      wrapped = true;
      c = NextByte();
    }
    if (c == -1) throw UnreadableInterchange("truncated: the file ends inside its ISA segment");
    if (IsBinary(c)) throw UnreadableInterchange("binary data: byte " + ByteText(c) + " inside the ISA segment");
    return c;
  };
  // Blank lines before the ISA are tolerated; anything else is not an interchange.
  int c = NextByte();
  while (c == ' ' || c == '\t' || IsLineBreak(c)) c = NextByte();
  std::string isa;
  for (; c != -1 && isa.size() < 3 && !IsLineBreak(c); c = NextByte()) isa += static_cast<char>(c);
  if (isa != "ISA" || c == -1 || IsBinary(c) || IsLineBreak(c))
    throw UnreadableInterchange(isa == "ISA" ? "truncated: the file ends inside its ISA segment"
                                             : "not an X12 interchange: it does not begin with an ISA segment");
  if (std::isalnum(c) || c == ' ')
    throw UnreadableInterchange("wrong delimiters: the ISA's element separator is '" + std::string(1, static_cast<char>(c)) +
                                "'");
  delimiters_.element = static_cast<char>(c);
  isa += static_cast<char>(c);
  // Sixteen elements, the last one character long, then the segment terminator.
  for (int separators = 1; separators < kIsaElements;) {
    c = next();
    if (isa.size() > kLongestIsa)
      throw UnreadableInterchange("wrong delimiters: the ISA segment does not have its sixteen elements");
    if (c == delimiters_.element) ++separators;
    isa += static_cast<char>(c);
  }
  const int component = next();
  isa += static_cast<char>(component);
  int terminator = NextByte();
  // A line break after ISA16 ends the segment in a file of one segment a line; in a wrapped file
  // it is only wrapping, and the terminator follows.
  if (wrapped)
    while (IsLineBreak(terminator)) terminator = NextByte();
  if (terminator == -1) throw UnreadableInterchange("truncated: the file ends inside its ISA segment");
  dropLineBreaks_ = !IsLineBreak(terminator);
  delimiters_.component = static_cast<char>(component);
  delimiters_.segment = static_cast<char>(terminator);
  // ISA11 is the repetition separator (5010).
  std::vector<std::string_view> elements;
  Split(isa, delimiters_.element, elements);
  if (elements.size() == kIsaElements + 1 && elements[11].size() == 1) delimiters_.repetition = elements[11][0];
  for (char d : {delimiters_.component, delimiters_.segment})
    if (std::isalnum(static_cast<unsigned char>(d)) || d == ' ' || IsBinary(static_cast<unsigned char>(d)))
      throw UnreadableInterchange("wrong delimiters: " + (std::isprint(static_cast<unsigned char>(d))
                                                             ? "'" + std::string(1, d) + "'"
                                                             : ByteText(static_cast<unsigned char>(d))) +
                                  " cannot separate X12 data");
  if (delimiters_.element == delimiters_.component || delimiters_.element == delimiters_.segment ||
      delimiters_.component == delimiters_.segment)
    throw UnreadableInterchange("wrong delimiters: the ISA uses one character for two delimiters");
  pending_ = std::move(isa);
}

bool InterchangeReader::Next(FileSegment& segment) {
  segment.text.clear();
  if (!pending_.empty()) {
    segment.text.swap(pending_);
  } else if (!ReadSegment(segment.text)) {
    return false;
  }
  segment.number = ++segments_;
  Split(segment.text, delimiters_.element, segment.elements);
  return true;
}

bool InterchangeReader::ReadSegment(std::string& text) {
  bool started = false;
  for (;;) {
    if (at_ == end_) {
      Fill();
      if (end_ == 0) {
        if (!started) return false;
        throw UnreadableInterchange("truncated: the file ends inside segment " + std::to_string(segments_ + 1) +
                                    ", which has no segment terminator '" + std::string(1, delimiters_.segment) + "'");
      }
    }
    // Up to the terminator, or the end of what is buffered: runs of ordinary bytes are copied at
    // once; line breaks are dropped (or, where a line break is the terminator, skipped before a
    // segment); anything binary stops the reading.
    const char* const data = buffer_.data();
    const char* stop = static_cast<const char*>(std::memchr(data + at_, delimiters_.segment, end_ - at_));
    const size_t until = stop == nullptr ? end_ : static_cast<size_t>(stop - data);
    size_t run = at_;
    for (size_t i = at_; i < until; ++i) {
      const unsigned char c = static_cast<unsigned char>(data[i]);
      if (c >= 0x20 && c != 0x7F) continue;
      text.append(data + run, i - run);
      run = i + 1;
      if (IsLineBreak(c)) {
        if (!dropLineBreaks_ && started) text += static_cast<char>(c);
        continue;
      }
      throw UnreadableInterchange("binary data: byte " + ByteText(c) + " at byte " +
                                  std::to_string(offset_ + static_cast<int64_t>(i)) + " (segment " +
                                  std::to_string(segments_ + 1) + ")");
    }
    text.append(data + run, until - run);
    started = started || !text.empty();
    if (text.size() > kLongestSegment)
      throw UnreadableInterchange("segment " + std::to_string(segments_ + 1) +
                                  " is longer than a megabyte: the file has no segment terminator '" +
                                  std::string(1, delimiters_.segment) + "' where one should be");
    at_ = until;
    if (stop == nullptr) continue;
    ++at_;  // past the terminator
    if (!started && !dropLineBreaks_) continue;  // an empty line where a line break ends segments
    // A terminating line feed may follow a carriage return that ends the segment's text.
    if (delimiters_.segment == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
    return true;
  }
}

void InterchangeReader::Components(std::string_view element, std::vector<std::string_view>& components) const {
  Split(element, delimiters_.component, components);
}

}  // namespace slv837i::check
