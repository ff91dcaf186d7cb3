// Findings that this formatter's own rules give, for data a host sends: which host data leads to
// each and what to change in the host's data to avoid it. A table of finding code, loop, element
// and value, and the sentence that explains it.
#pragma once

#include "check/findings.h"

namespace slv837i::check {

// Sets the finding's cause when the formatter's rules give it.
void ExplainFormatterCause(Finding& finding);

}  // namespace slv837i::check
