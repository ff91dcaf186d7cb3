// Codes of the external code sets the guide names (ICD-9 and ICD-10 diagnoses and procedures,
// HCPCS procedures and modifiers, revenue codes, adjustment reasons, drug codes, facility types,
// occurrence, value and condition codes, admission and discharge codes), checked for their form:
// where they stand and the form each set's codes have are tables.
#pragma once

#include "check/findings.h"
#include "check/guide_index.h"
#include "check/interchange_reader.h"

namespace slv837i::check {

void CheckCodeForms(const SegmentRule& rule, const FileSegment& segment, const Delimiters& delimiters,
                    Reporter& reporter);

}  // namespace slv837i::check
