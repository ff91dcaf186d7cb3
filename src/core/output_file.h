// A file written as raw bytes through a large buffer. Every failure, including one that only
// shows when the buffer is flushed or the file closed, is raised as a RunError.
//
// Files hold patients' data: they are created readable and writable by the owner only, and never
// through a symbolic link. A temporary file is created under a unique name of its own (beside the
// file it will become) and is removed when the object ends, unless it was renamed into place.
// While it is written, a temporary is locked (flock) by its writer, from before it has a name: a
// temporary nobody holds is one a run left behind, which the next run removes.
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
  // Writes out what is buffered; the file stays open (and a temporary stays locked).
  void Flush();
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

// Removes the temporary files named prefix followed by six characters that no one holds: those a
// run left behind when it was killed or crashed. A live run's temporaries, which it holds locked,
// stay; so does anything that cannot be examined.
void RemoveStaleTemporaries(const std::string& prefix);

}  // namespace slv837i
