// slv837i replay: executes a transcript of host calls on one Format_Class and prints each call's
// result and messages.
#pragma once

#include <optional>
#include <string>

#include "core/dates.h"

namespace slv837i::cli {

// Returns the exit status: 0 when the transcript ran to its end, 2 when it could not be read.
int Replay(const std::string& transcriptPath, const std::optional<DateTime>& now);

}  // namespace slv837i::cli
