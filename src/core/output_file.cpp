// Buffered raw-byte output with every failure reported.
#include "core/output_file.h"

#include <cerrno>

#include "core/run_error.h"

namespace slv837i {

OutputFile::~OutputFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void OutputFile::Open(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) throw RunError::FromErrno(errno, false);
  std::setvbuf(f, nullptr, _IOFBF, 1 << 18);
  file_ = f;
}

void OutputFile::Append(std::string_view bytes) {
  if (file_ == nullptr) throw RunError{52, "Bad file name or number"};
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
    throw RunError::FromErrno(errno, false);
}

void OutputFile::Close() {
  if (file_ == nullptr) return;
  int flushed = std::fflush(file_);
  int err = errno;
  int closed = std::fclose(file_);
  if (closed != 0 && flushed == 0) err = errno;
  file_ = nullptr;
  if (flushed != 0 || closed != 0) throw RunError::FromErrno(err, false);
}

}  // namespace slv837i
