// Error numbers and descriptions of the run-time errors the component raises.
#include "core/run_error.h"

#include <cerrno>

namespace slv837i {

RunError::RunError(int number, std::string description)
    : std::runtime_error(description), number_(number), description_(std::move(description)) {}

RunError RunError::Overflow() { return {6, "Overflow"}; }
RunError RunError::SubscriptOutOfRange() { return {9, "Subscript out of range"}; }
RunError RunError::TypeMismatch() { return {13, "Type mismatch"}; }
RunError RunError::FileNotFound() { return {53, "File not found"}; }
RunError RunError::DiskFull() { return {61, "Disk full"}; }
RunError RunError::PathFileAccess() { return {75, "Path/File access error"}; }
RunError RunError::PathNotFound() { return {76, "Path not found"}; }

RunError RunError::FromErrno(int err, bool openingForRead) {
  switch (err) {
    case ENOENT:
      return openingForRead ? FileNotFound() : PathNotFound();
    case ENOTDIR:
      return PathNotFound();
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return DiskFull();
    case EIO:
      return {57, "Device I/O error"};
    default:
      return PathFileAccess();
  }
}

}  // namespace slv837i
