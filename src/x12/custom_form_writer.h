// The custom-form segments of a service line: one LQ per form and one FRM per reported answer.
#pragma once

#include <cstdint>

#include "slv837i/cc_form_info.h"
#include "state/run_state.h"

namespace slv837i {

// Sorts the answers (by form, then sequence) and writes them: for each form an LQ*UT with the
// form code (the digits of its name, "10.03" for CMS-10126 and "0404" for CMS-846), then one FRM
// per answer whose question number is known and reported. The array is the line's own (an empty
// one when the line has no custom form). Returns the status of the last segment write (0 when
// nothing was written), 3 as soon as a write fails or after an error was reported.
int16_t DumpTheChargeCustomFormInfo(RunState& run, CCFormInfoArray& forms);

}  // namespace slv837i
