// Reading the open claim: its extension data and its service lines in use.
#pragma once

#include <string>
#include <string_view>

#include "state/run_state.h"

namespace slv837i {

// The value of an extension code (five characters, such as "20015") in the open claim: the
// extension records of the code's family (its first digit: 1 reads types 6020, 6010, 5010; 2 reads
// 6022, 6012, 5012; 3 reads 6024, 6014, 5014) of the last group, then of the top records. False,
// with value "", when none holds it.
bool GetClaimExtValue(const RunState& run, std::string_view code, std::string& value);
// The same value as a text ("" when none holds it); found, when given, tells whether one did.
std::string ClaimExtValue(const RunState& run, std::string_view code, bool* found = nullptr);

// The number of service lines in use, from line 1 up to the first line not in use.
int LinesInUse(const RunState& run);

}  // namespace slv837i
