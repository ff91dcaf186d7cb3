// Segments built from cleaned elements, and the loop writer.
#include "x12/segment.h"

#include <array>
#include <cstring>

#include "core/assign_distinct.h"
#include "records/text_helpers.h"
#include "x12/segment_writer.h"

namespace slv837i {

namespace {

// The delimiters as a table over all byte values: one look-up per character.
constexpr auto kDelimiters = [] {
  std::array<bool, 256> table{};
  for (char c : {kSegmentTerminator, kElementSeparator, kComponentSeparator, kRepetitionSeparator})
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool IsDelimiter(char c) { return kDelimiters[static_cast<unsigned char>(c)]; }

// Appends the value without its delimiters, a run of other characters at a time.
void AppendClean(std::string& text, std::string_view value) {
  size_t runStart = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    if (IsDelimiter(value[i])) {
      if (i > runStart) text.append(value.data() + runStart, i - runStart);
      runStart = i + 1;
    }
  }
  if (runStart < value.size()) text.append(value.data() + runStart, value.size() - runStart);
}

bool CleansToEmpty(std::string_view value) {
  for (char c : value)
    if (!IsDelimiter(c)) return false;
  return true;
}

}  // namespace

std::string CleanElement(std::string_view value) {
  std::string clean;
  AppendClean(clean, value);
  return clean;
}

std::string Cut(std::string_view value, size_t n) { return std::string(Trim(value.substr(0, n))); }

Segment Street(std::string_view line1, std::string_view line2) {
  Segment street("N3");
  street << line1;
  if (!line2.empty()) street << line2;
  return street;
}

void Segment::Spill() {
  if (spilled_) return;
  text_.assign(inPlace_, size_);
  spilled_ = true;
}

void Segment::Put(std::string_view bytes) {
  if (!spilled_ && bytes.size() <= kInPlace - size_) {
    std::memcpy(inPlace_ + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
    return;
  }
  Spill();
  text_.append(bytes);
}

void Segment::PutSpilled(char c) {
  Spill();
  text_ += c;
}

void Segment::PutClean(std::string_view value) {
  if (!spilled_ && value.size() <= kInPlace - size_) {
    // Room for the whole value: every character is copied, and the end moves past it unless it is
    // a delimiter.
    char* out = inPlace_ + size_;
    for (char c : value) {
      *out = c;
      out += !IsDelimiter(c);
    }
    size_ = static_cast<size_t>(out - inPlace_);
    return;
  }
  Spill();
  AppendClean(text_, value);
}

std::string& Segment::Text() {
  Spill();
  return text_;
}

void Segment::CopyTextTo(std::string& text) const {
  if (spilled_) text = text_;
  else AssignDistinct(text, std::string_view(inPlace_, size_));
}

Segment& Segment::operator<<(std::string_view value) {
  Put(kElementSeparator);
  PutClean(value);
  return *this;
}

Segment& Segment::operator<<(const Composite& composite) {
  size_t used = 0, n = 0;
  for (std::string_view component : composite.components) {
    ++n;
    if (!CleansToEmpty(component)) used = n;
  }
  Put(kElementSeparator);
  n = 0;
  for (std::string_view component : composite.components) {
    if (n == used) break;
    if (n++ > 0) Put(kComponentSeparator);
    PutClean(component);
  }
  return *this;
}

Segment& Segment::Empty(int n) {
  for (int i = 0; i < n; ++i) Put(kElementSeparator);
  return *this;
}

Segment& Segment::operator<<(const Name& name) {
  constexpr size_t kLast = 60, kFirst = 35, kMiddle = 25, kSuffix = 10;
  return *this << Cut(name.last, kLast) << Cut(name.first, kFirst) << Cut(name.middle, kMiddle) << ""
               << Cut(name.suffix, kSuffix);
}

Segment& Segment::operator<<(const Identification& identification) {
  if (CleansToEmpty(identification.code)) return *this;
  return *this << identification.qualifier << identification.code;
}

Segment& Segment::Components(const std::string* first, size_t count) {
  size_t used = 0;
  for (size_t i = 0; i < count; ++i)
    if (!CleansToEmpty(first[i])) used = i + 1;
  Put(kElementSeparator);
  for (size_t i = 0; i < used; ++i) {
    if (i > 0) Put(kComponentSeparator);
    PutClean(first[i]);
  }
  return *this;
}

bool LoopWriter::Write(const Segment& segment) {
  if (status_ == 3) return false;
  IncrementSegmentCount(run_);
  // The text goes through the run's reused buffer: writing a segment allocates nothing.
  segment.CopyTextTo(run_.segmentText);
  status_ = WriteASCIIOUT(run_, run_.segmentText);
  return status_ != 3;
}

bool LoopWriter::Take(int16_t status) {
  if (status_ != 3) status_ = status;
  return status_ != 3;
}

}  // namespace slv837i
