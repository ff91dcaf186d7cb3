// Reading an X12 interchange segment by segment, as a clearinghouse does: the delimiters come from
// the ISA (element separator after "ISA", repetition separator ISA11, component separator ISA16,
// segment terminator right after it), line breaks are dropped wherever they stand (a file wrapped
// into 80-column CR LF lines is read like an unwrapped one; the ISA crosses column 80), and memory
// stays flat whatever the file's length. What cannot be read as an interchange at all stops the
// reading with its reason.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i::check {

// The file cannot be read as an interchange: not one, truncated, binary, without delimiters.
class UnreadableInterchange : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Delimiters {
  char element = '*';
  char repetition = '^';
  char component = ':';
  char segment = '~';
};

// One segment as the file holds it, without its terminator.
struct FileSegment {
  int64_t number = 0;  // from 1, in the file
  std::string text;
  std::vector<std::string_view> elements;  // into text; elements[0] is the segment identifier

  std::string_view Id() const { return elements.empty() ? std::string_view() : elements[0]; }
  // Element n (from 1), "" when the segment has fewer.
  std::string_view Element(size_t n) const { return n < elements.size() ? elements[n] : std::string_view(); }
};

// Where the bytes come from: a file read in chunks, or bytes held in memory.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Up to size bytes into buffer; 0 at the end. Throws UnreadableInterchange when reading fails.
  virtual size_t Read(char* buffer, size_t size) = 0;
};

// A file; UnreadableInterchange (with the system's reason) when it cannot be opened.
std::unique_ptr<ByteSource> FileSource(const std::string& path);
// Bytes in memory (they must outlive the source).
std::unique_ptr<ByteSource> MemorySource(std::string_view bytes);

class InterchangeReader {
 public:
  // The longest segment read: a longer one means the file has no segment terminators where it
  // should.
  static constexpr size_t kLongestSegment = 1 << 20;

  // Reads the ISA of the source; UnreadableInterchange when there is none to read.
  explicit InterchangeReader(std::unique_ptr<ByteSource> source);

  const Delimiters& delimiters() const { return delimiters_; }

  // The next segment, split into its elements; false at the end of the file. Throws
  // UnreadableInterchange for a segment that cannot be read (binary bytes, no terminator).
  bool Next(FileSegment& segment);

  // Components of an element (split at the component separator); views into the element.
  void Components(std::string_view element, std::vector<std::string_view>& components) const;

 private:
  // The next byte of the file with line breaks dropped (unless a line break ends segments);
  // -1 at the end.
  int NextByte();
  void Fill();
  // The next segment's text, without its terminator; false at the end of the file.
  bool ReadSegment(std::string& text);

  std::unique_ptr<ByteSource> source_;
  std::vector<char> buffer_;
  size_t at_ = 0, end_ = 0;
  int64_t offset_ = 0;  // bytes of the file consumed before buffer_[at_]
  bool dropLineBreaks_ = true;
  Delimiters delimiters_;
  int64_t segments_ = 0;
  std::string pending_;  // the ISA, read to learn the delimiters, returned first
};

}  // namespace slv837i::check
