// The message-box sink: where a modal OK-only message box shows its text. The host sets a
// callback; by default the text goes to standard error. Showing it returns when "OK" is pressed.
#pragma once

#include <string>

#include "slv837i/host_sinks.h"

namespace slv837i {

// Writes the text and a line end to standard error.
void ShowOnStandardError(const std::string& text);

}  // namespace slv837i
