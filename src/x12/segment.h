// Building segments element by element, and writing a loop's segments in order. Every element
// value passes CleanElement, which removes the X12 delimiters, so that no host value can end a
// segment, add an element or split a composite: only the separators the builder itself places
// reach the claim file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "state/run_state.h"

namespace slv837i {

// The value without "~", "*", ":" and "]" (segment terminator, element, component and
// repetition separators).
std::string CleanElement(std::string_view value);

// The first n characters of a value with its blanks trimmed: the "first n characters, trimmed"
// of a name or address element.
std::string Cut(std::string_view value, size_t n);

// A composite element: its components joined by ":", trailing empty components left out.
struct Composite {
  std::initializer_list<std::string_view> components;
};

// NM103 to NM107: a name, each part cut to what its element holds and trimmed (last or
// organisation name 60 characters, first 35, middle 25, suffix 10); NM106, the prefix, empty.
struct Name {
  std::string_view last, first = {}, middle = {}, suffix = {};
};

// An identification code and its qualifier (NM108 and NM109), or neither when the code is empty:
// a qualifier never stands without its value.
struct Identification {
  std::string_view qualifier, code;
};

class Segment {
 public:
  explicit Segment(std::string_view identifier) { Put(identifier); }

  // Appends one element (cleaned); an empty value is an empty element.
  Segment& operator<<(std::string_view value);
  Segment& operator<<(const std::string& value) { return *this << std::string_view(value); }
  Segment& operator<<(const char* value) { return *this << std::string_view(value); }
  Segment& operator<<(const Composite& composite);
  // Appends n empty elements.
  Segment& Empty(int n);
  // Appends NM103 to NM107.
  Segment& operator<<(const struct Name& name);
  // Appends NM108 and NM109, or nothing.
  Segment& operator<<(const struct Identification& identification);
  // Appends a composite built component by component (for lists of varying length).
  Segment& Components(const std::string* first, size_t count);

  // The segment's text. From then on the segment is held as that string, which the caller may
  // change.
  std::string& Text();
  // Copies the segment's text into text (whose memory is reused).
  void CopyTextTo(std::string& text) const;

 private:
  // A segment is built in place, in a buffer of its own; one that outgrows it, or whose text was
  // asked for, continues in text_.
  static constexpr size_t kInPlace = 240;
  void Put(std::string_view bytes);
  void Put(char c) {
    if (!spilled_ && size_ < kInPlace) inPlace_[size_++] = c;
    else PutSpilled(c);
  }
  void PutSpilled(char c);
  // Appends the value without the delimiters.
  void PutClean(std::string_view value);
  // Moves the text into text_ (once).
  void Spill();

  char inPlace_[kInPlace];
  size_t size_ = 0;
  bool spilled_ = false;
  std::string text_;
};

// N3: the street lines of an address, the second written only when it is not empty.
Segment Street(std::string_view line1, std::string_view line2);

// Writes the segments of a loop in order, each counted in the transaction set: after a write
// that fails (status 3) nothing more is written and the status stays 3.
class LoopWriter {
 public:
  explicit LoopWriter(RunState& run) : run_(run) {}

  // Writes the segment unless an earlier write failed; true while no write has failed.
  bool Write(const Segment& segment);
  bool Failed() const { return status_ == 3; }
  int16_t Status() const { return status_; }
  // Takes over the status of a routine called in the middle of the loop.
  bool Take(int16_t status);
  RunState& Run() { return run_; }

 private:
  RunState& run_;
  int16_t status_ = 0;
};

// Runs a writer's body; a run-time error inside it is queued for the host and logged with the
// writer's marker, and the writer returns 3.
template <typename Body>
int16_t GuardedWrite(RunState& run, std::string_view marker, Body body) {
  try {
    return body();
  } catch (...) {
    run.diag.ReportError(marker, AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
