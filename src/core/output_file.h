// A file written as raw bytes through a large buffer. Every failure, including one that only
// shows when the buffer is flushed or the file closed, is raised as a RunError.
//
// Files hold patients' data: they are created readable and writable by the owner only, and never
// through a symbolic link. A temporary file is created under a unique name of its own (beside the
// file it will become) and is removed when the object ends, unless it was renamed into place.
#pragma once

#include <string>
#include <string_view>

#include "core/buffered_writer.h"

namespace slv837i {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Creates (or truncates) the file for writing.
  void Open(const std::string& path);
  // Creates a new file named prefix followed by six unique characters, for writing.
  void OpenTemporary(const std::string& prefix);
  bool IsOpen() const { return writer_.IsOpen(); }
  // The file's path; for a temporary file, its unique name ("" before it is created).
  const std::string& Path() const { return path_; }

  void Append(std::string_view bytes);
  void Close();
  // Moves the closed temporary file to path, replacing what was there: the file appears under
  // that name complete, at once.
  void RenameTo(const std::string& path);
  // Closes and removes a temporary file that is not wanted.
  void Discard();

 private:
  void Finish(bool durable);

  BufferedWriter writer_;
  std::string path_;
  bool temporary_ = false;
};

}  // namespace slv837i
