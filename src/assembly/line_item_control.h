// The line-item control number of a service line: 17 characters built from the run's line
// counter, two charge numbers in base 36, and the practice and insurance keys.
#pragma once

#include <string>

#include "core/diagnostics.h"

namespace slv837i {

// The integer part of number in base (2 to 36, digits "0"-"9" then "A"-"Z"), right-aligned and
// zero-padded to width (1 to 50). False, with width "0" characters, for a base outside 2..36;
// Overflow error for a number that is not finite or beyond 1E18.
bool ToBaseN(double number, int base, int width, std::string& text);

// Positions 1-4 the line counter, 5-9 the first charge number, 10 the second, 11-12 the practice
// key in capitals ("00" when empty), 13-17 the insurance key in capitals ("00000" when empty);
// a field longer than its width gives its first characters.
std::string BuildLineItemControlNumber(Diagnostics& diag, const std::string& practiceKey, double lineCounter,
                                       double chargeNumber1, double chargeNumber2, const std::string& insuranceKey);

}  // namespace slv837i
