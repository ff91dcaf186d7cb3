// One log per run of the command line: before a run writes its log, the log of the run before
// becomes NAME.1, older ones move up by one, and those beyond the number kept are deleted, so that
// the logs (which hold patients' data) do not grow without end.
#pragma once

#include <string>

namespace slv837i::cli {

// Rotates the log at path, keeping `keep` earlier logs (path.1 to path.keep), each readable by its
// owner only. Returns "" when done, otherwise what could not be done.
std::string RotateLogs(const std::string& path, int keep);

}  // namespace slv837i::cli
