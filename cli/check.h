// slv837i check: claim files checked against the 837 Institutional guide and the rules a payer
// applies beyond it.
#pragma once

#include <string>
#include <vector>

namespace slv837i::cli {

// Checks each file and writes the findings to standard output (text, or one JSON document), then
// a summary. Returns 0 when no file has an error, 1 when some have, 2 when a file cannot be read
// as an interchange at all (its reason goes to standard error).
int Check(const std::vector<std::string>& files, bool json);

}  // namespace slv837i::cli
