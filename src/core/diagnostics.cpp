// Error reporting in the one shape the host and the log expect.
#include "core/diagnostics.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "core/number_text.h"

namespace slv837i {

Diagnostics::Diagnostics(std::string dllName)
    : gsDllName(std::move(dllName)), messageBox_(ShowOnStandardError) {}

void Diagnostics::SetMessageBox(MessageBoxSink sink) {
  messageBox_ = sink ? std::move(sink) : MessageBoxSink(ShowOnStandardError);
}

void Diagnostics::ShowMessageBox(const std::string& text) const { messageBox_(text); }

std::string Diagnostics::ErrorText(std::string_view marker, const RunError& error) const {
  std::string text = gsDllName;
  text += marker;
  text += SignedText(error.Number());
  text += " ";
  text += error.Description();
  return text;
}

std::string Diagnostics::ReportError(std::string_view marker, const RunError& error) {
  std::string text = ErrorText(marker, error);
  gMsgArray.AddToMessageArray(MessageQueue::kError, text);
  WriteLog(text);
  return text;
}

std::string Diagnostics::ReportErrorWithBox(std::string_view marker, const RunError& error) {
  std::string text = ReportError(marker, error);
  ShowMessageBox(text);
  return text;
}

RunError AsRunError(std::exception_ptr caught) {
  try {
    std::rethrow_exception(caught);
  } catch (const RunError& e) {
    return e;
  } catch (const std::bad_alloc&) {
    return RunError{7, "Out of memory"};
  } catch (const std::system_error& e) {
    return RunError::FromErrno(e.code().value(), false);
  } catch (const std::out_of_range&) {
    return RunError::SubscriptOutOfRange();
  } catch (const std::exception& e) {
    return RunError{5, std::string("Invalid procedure call or argument: ") + e.what()};
  } catch (...) {
    return RunError{51, "Internal error"};
  }
}

}  // namespace slv837i
