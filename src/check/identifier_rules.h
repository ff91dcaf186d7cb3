// Identifiers a payer checks beyond the guide's element forms: NPIs pass their check digit, a
// taxonomy is a code of the taxonomy and not a placeholder, ZIP codes have 5 or 9 digits, tax
// identifiers 9.
#pragma once

#include <string_view>

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

// Whether a text is an NPI: ten digits whose last is the Luhn check digit of "80840" followed by
// the first nine.
bool IsValidNpi(std::string_view npi);

void CheckIdentifiers(const SegmentRule& rule, const FileSegment& segment, Reporter& reporter);

}  // namespace slv837i::check
