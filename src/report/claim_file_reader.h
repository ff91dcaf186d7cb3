// Reading a claim file back segment by segment: characters up to each "~", line breaks of a
// wrapped file skipped, each segment split into its elements at "*".
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/diagnostics.h"

namespace slv837i {

class ClaimFileReader {
 public:
  // Opens the file; RunError 53 "File not found" when it is missing, 75 when it cannot be read.
  explicit ClaimFileReader(const std::string& path);

  // The next segment's elements (element 0 is the segment identifier); false at the end of the
  // file. A last segment without its "~" is returned all the same.
  bool Next(std::vector<std::string>& elements);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
  std::string segment_;
};

// The length of the claim file's lines, line-break characters included (the length of the whole
// file when it has no line break). The file must exist (RunError 53 otherwise). A requested length
// below 1 is a programming error: message 3 "GetBinaryRecLen() Programmer says record len should
// be " and the number is queued and the result is 0.
int64_t GetBinaryRecLen(Diagnostics& diag, const std::string& path, int16_t requested);

}  // namespace slv837i
