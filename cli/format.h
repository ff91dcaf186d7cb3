// slv837i format: the batch job. Sends the settings, every record of a billing run and the end
// of the run to one Format_Class, and reports its messages and a summary.
#pragma once

#include <optional>
#include <string>

#include "core/dates.h"

namespace slv837i::cli {

struct FormatOptions {
  std::string runPath;  // one record per line: strKey TAB sRec ("-": standard input)
  std::string outDir;
  std::string fileName;
  std::string dsn;          // empty: no database
  std::string testClaims;   // "FIRST//LAST", empty: no window
  std::string printer;      // key "7": the CUPS queue the summary report also goes to
  bool report = false;      // key "9" with 1 after the run: the summary report
  std::optional<DateTime> now;
};

// Returns the exit status: 0 when no error message was reported, 1 when some were, 2 when the run
// could not be read.
int Format(const FormatOptions& options);

}  // namespace slv837i::cli
