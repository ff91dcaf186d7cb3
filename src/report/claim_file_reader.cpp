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

ClaimFileReader::ClaimFileReader(const std::string& path) {
  // The run time's errors for a file that is missing or cannot be read; the reader's own for one
  // that is no interchange.
  std::fclose(OpenForReading(path));
  reader_ = std::make_unique<check::InterchangeReader>(check::FileSource(path));
}

bool ClaimFileReader::Next(std::vector<std::string>& elements) {
  if (!reader_->Next(segment_)) return false;
  elements.assign(segment_.elements.begin(), segment_.elements.end());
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
