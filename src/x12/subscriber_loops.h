// The subscriber hierarchy of a claim: the subscriber level 2000B, the subscriber name 2010BA, the
// payer name 2010BB and, when the patient is not the subscriber, the patient level 2000C. Each
// returns the status of its last segment write (0, or 3 when a write failed).
#pragma once

#include <cstdint>

#include "state/run_state.h"

namespace slv837i {

int16_t WriteSubscriber(RunState& run);
int16_t WriteSubscriberName(RunState& run);
int16_t WritePayer(RunState& run);
int16_t WritePatient(RunState& run);

// The patient level is written when the subscriber is not a person or the patient is not the
// subscriber.
bool PatientLoopIsDue(const RunState& run);

}  // namespace slv837i
