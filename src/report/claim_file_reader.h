// Reading a claim file back segment by segment, through the claim check's interchange reader:
// the delimiters come from its ISA, line breaks of a wrapped file are skipped, each segment is
// split into its elements.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "check/interchange_reader.h"
#include "core/diagnostics.h"

namespace slv837i {

class ClaimFileReader {
 public:
  // Opens the file; RunError 53 "File not found" when it is missing, 75 when it cannot be read;
  // check::UnreadableInterchange when it is no interchange.
  explicit ClaimFileReader(const std::string& path);

  // The next segment's elements (element 0 is the segment identifier); false at the end of the
  // file. check::UnreadableInterchange for a segment that cannot be read.
  bool Next(std::vector<std::string>& elements);

 private:
  std::unique_ptr<check::InterchangeReader> reader_;
  check::FileSegment segment_;
};

// The length of the claim file's lines, line-break characters included (the length of the whole
// file when it has no line break). The file must exist (RunError 53 otherwise). A requested length
// below 1 is a programming error: message 3 "GetBinaryRecLen() Programmer says record len should
// be " and the number is queued and the result is 0.
int64_t GetBinaryRecLen(Diagnostics& diag, const std::string& path, int16_t requested);

}  // namespace slv837i
