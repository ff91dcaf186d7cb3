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

// Deletes any old claim file and starts the new one under a temporary name of its own (beside
// it, see TemporaryPrefix), unless it is open already.
int16_t OpenASCIIout(RunState& run);
// Finishes the open claim file: unless outputOption is "NOWRAP", wraps it into 80-character
// lines; then the complete file takes its name gsASCIIFilenm. Does nothing when the claim file is
// not open. On a failure the temporary file is removed and the name stays free.
int16_t CloseASCIIout(RunState& run, std::string_view outputOption);
// Rewrites the closed claim file as lines of lineLength characters, each ended by lineEnd, into a
// second temporary file, which then takes the claim file's name.
int16_t WrapTheOutputFile(RunState& run, size_t lineLength, std::string_view lineEnd);

// The temporary names of a claim file begin with its name and ".tmp-".
std::string TemporaryPrefix(const std::string& path);

}  // namespace slv837i
