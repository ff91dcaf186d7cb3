// A file written as raw bytes through a large buffer. Every failure, including one that only
// shows when the buffer is flushed or the file closed, is raised as a RunError.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace slv837i {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Creates (or truncates) the file for writing.
  void Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  void Append(std::string_view bytes);
  void Close();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace slv837i
