// The frame of the claim file: the interchange header (ISA), the functional group header (GS),
// the start of a transaction set (ST, BHT, submitter 1000A, receiver 1000B, billing provider
// 2000A), the end of a claim, and the trailers SE, GE and IEA with their control numbers.
// Each returns the status of its last segment write (0, or 3 at the first failed write).
#pragma once

#include <cstdint>
#include <string>

#include "state/run_state.h"

namespace slv837i {

inline constexpr const char* kReceiverId = "133052274";
inline constexpr const char* kReceiverName = "WEBMD";
inline constexpr const char* kImplementationGuide = "005010X223A2";

int16_t SetupSUBMITTER(RunState& run);
int16_t SetupGROUP(RunState& run);
int16_t SetUpBATCH(RunState& run);
int16_t WriteClaimTrailer(RunState& run);
int16_t WriteBatchTrailer(RunState& run);
int16_t WriteGroupTrailer(RunState& run);
int16_t WriteFileTrailer(RunState& run);

// The control numbers: ISA13/IEA02 the batch number in nine digits; GS06/GE02 and ST02/SE02 the
// batch number times 10000 plus the group or transaction-set count.
std::string InterchangeControlNumber(const RunState& run);
int32_t GroupControlNumber(const RunState& run);
int32_t TransactionSetControlNumber(const RunState& run);
// ST02/SE02 as written: at least four digits.
std::string TransactionSetControlText(const RunState& run);

// The 105-character ISA segment for the submitter in force.
std::string BuildISA(const RunState& run);

}  // namespace slv837i
