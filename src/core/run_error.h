// The run-time error of the component: an error number and description as the original run time
// gives them (6 "Overflow", 9 "Subscript out of range", ...), thrown where that run time would raise.
#pragma once

#include <stdexcept>
#include <string>

namespace slv837i {

class RunError : public std::runtime_error {
 public:
  RunError(int number, std::string description);

  int Number() const { return number_; }
  const std::string& Description() const { return description_; }

  static RunError Overflow();             // 6
  static RunError SubscriptOutOfRange();  // 9
  static RunError TypeMismatch();         // 13
  static RunError FileNotFound();         // 53
  static RunError DiskFull();             // 61
  static RunError PathFileAccess();       // 75
  static RunError PathNotFound();         // 76
  // The error a failed file operation gives, from the system's errno value.
  static RunError FromErrno(int err, bool openingForRead);

 private:
  int number_;
  std::string description_;
};

}  // namespace slv837i
