// Where the support classes report to the user and to the host: a modal OK-only message box, a
// progress line for the log, and an error text for the host's message queue. Each is a callback
// the creator of an object may pass; an empty callback means the default named at each class.
#pragma once

#include <functional>
#include <string>

namespace slv837i {

// Shows the text in a modal message box and returns once the user pressed "OK".
using MessageBoxSink = std::function<void(const std::string& text)>;
// Writes one progress line into the log.
using LogLineSink = std::function<void(const std::string& line)>;
// Queues one error text for the host (message number 3).
using ErrorMessageSink = std::function<void(const std::string& text)>;

}  // namespace slv837i
