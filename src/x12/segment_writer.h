// The claim file and the one routine every X12 segment passes through: trailing empty elements
// trimmed, the amount rule applied, segments without elements dropped, the segment count kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/run_state.h"

namespace slv837i {

// X12 delimiters of the interchange.
inline constexpr char kElementSeparator = '*';
inline constexpr char kSegmentTerminator = '~';
inline constexpr char kComponentSeparator = ':';
inline constexpr char kRepetitionSeparator = ']';

inline void IncrementSegmentCount(RunState& run) { ++run.glSegmentCount; }
inline void DecrementSegmentCount(RunState& run) { --run.glSegmentCount; }

// Cleans and writes one segment (the segment is changed by the clean-up). 0, or 3 when the write
// failed (message 3 with the error and a second one with the data).
int16_t WriteASCIIOUT(RunState& run, std::string& segment);

// The amount rule alone: when the first "0." of the segment is followed by a digit, every "*0."
// becomes "*.".
void ApplyAmountRule(std::string& segment);

// Deletes any old claim file and opens it for writing, unless it is open already.
int16_t OpenASCIIout(RunState& run);
// Closes the open claim file and, unless outputOption is "NOWRAP", wraps it into 80-character
// lines. Does nothing when the claim file is not open.
int16_t CloseASCIIout(RunState& run, std::string_view outputOption);
// Rewrites the closed claim file as lines of lineLength characters, each ended by lineEnd,
// through a temporary file that then replaces it.
int16_t WrapTheOutputFile(RunState& run, size_t lineLength, std::string_view lineEnd);

}  // namespace slv837i
