// Drug codes written in a line note: each "NDC " is followed by a code up to the next blank.
#pragma once

#include <array>
#include <string>

#include "core/diagnostics.h"

namespace slv837i {

// Takes up to three codes out of the note, in order, into codes; the note keeps the text around
// them.
void ParseLineNoteNDC(Diagnostics& diag, std::string& note, std::array<std::string, 3>& codes);

}  // namespace slv837i
