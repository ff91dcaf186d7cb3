// The claim file read back segment by segment, and the length of its lines.
#include "report/claim_file_reader.h"

#include <cerrno>

#include "core/number_text.h"
#include "core/run_error.h"

namespace slv837i {

namespace {

std::FILE* OpenForReading(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) throw RunError::FromErrno(errno, true);
  return f;
}

}  // namespace

ClaimFileReader::ClaimFileReader(const std::string& path) : file_(OpenForReading(path)) {}

bool ClaimFileReader::Next(std::vector<std::string>& elements) {
  segment_.clear();
  int c;
  while ((c = std::fgetc(file_.get())) != EOF && c != '~')
    if (c != '\n' && c != '\r') segment_ += static_cast<char>(c);
  if (std::ferror(file_.get())) throw RunError::FromErrno(errno, true);
  if (c == EOF && segment_.empty()) return false;
  elements.clear();
  for (size_t start = 0;;) {
    const size_t star = segment_.find('*', start);
    elements.emplace_back(segment_, start, star == std::string::npos ? std::string::npos : star - start);
    if (star == std::string::npos) break;
    start = star + 1;
  }
  return true;
}

int64_t GetBinaryRecLen(Diagnostics& diag, const std::string& path, int16_t requested) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenForReading(path), std::fclose);
  if (requested < 1) {
    diag.AddToMessageArray(MessageQueue::kError,
                           "GetBinaryRecLen() Programmer says record len should be " + SignedText(requested));
    return 0;
  }
  int64_t length = 0;
  for (int c; (c = std::fgetc(file.get())) != EOF;) {
    ++length;
    if (c == '\n') break;
  }
  return length;
}

}  // namespace slv837i
