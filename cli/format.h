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
  bool check = false;       // after the run, the claim check of the claim file (NAME.check.txt)
  std::string logLevel = "1";  // key "5" after the first record: 0 off, 1 records only, 2 all
  std::string keepLogs = "7";  // the logs of earlier runs kept (SLV_NEIC_I5_Format.Log.1 to .N)
  std::optional<DateTime> now;
};

// "" when the options can be used; otherwise what is wrong with them.
std::string CheckOptions(const FormatOptions& options);

// Returns the exit status: 0 when no error message was reported, 1 when some were (or the claim
// file or log could not be created), 2 when the run could not be read or holds a line that is no
// record (nothing is written then).
int Format(const FormatOptions& options);

}  // namespace slv837i::cli
