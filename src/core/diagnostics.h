// What a run reports through: the host message queue, the log file, the message box, and the one
// shape every caught error takes: gsDllName + the routine's marker + the error number as signed
// text + " " + the description, queued as message 3 and logged.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "core/log_file.h"
#include "core/message_box.h"
#include "core/message_queue.h"
#include "core/run_error.h"

namespace slv837i {

class Diagnostics {
 public:
  explicit Diagnostics(std::string dllName);

  MessageQueue gMsgArray;
  LogFile log;
  const std::string gsDllName;

  template <typename... Pieces>
  void WriteLog(std::string_view first, const Pieces&... rest) {
    log.WriteLog(first, rest...);
  }
  void AddToMessageArray(int16_t nr, std::string text) { gMsgArray.AddToMessageArray(nr, std::move(text)); }

  void SetMessageBox(MessageBoxSink sink);
  void ShowMessageBox(const std::string& text) const;

  // The error text of a routine's error path.
  std::string ErrorText(std::string_view marker, const RunError& error) const;
  // Queues the error text as message 3 and logs it; returns the text.
  std::string ReportError(std::string_view marker, const RunError& error);
  // The same, and shows the text in the message box.
  std::string ReportErrorWithBox(std::string_view marker, const RunError& error);

 private:
  MessageBoxSink messageBox_;
};

// The run-time error that an exception caught at a routine's boundary stands for.
RunError AsRunError(std::exception_ptr caught);

}  // namespace slv837i
