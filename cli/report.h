// slv837i report: the summary report of a claim file, written beside it as PDF and text.
#pragma once

#include <optional>
#include <string>

#include "core/dates.h"

namespace slv837i::cli {

// Returns the exit status: 0 when the report was made, 1 when it could not be.
int Report(const std::string& claimFile, const std::optional<DateTime>& now, const std::string& printer);

}  // namespace slv837i::cli
