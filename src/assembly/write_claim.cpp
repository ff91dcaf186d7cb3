// Writing the open claim: the envelope pieces its need-new flags demand, the claim's loops and
// service lines, the claim trailer, and the clean-up that starts the next claim.

#include "assembly/claim_assembler.h"
#include "state/open_claim.h"
#include "x12/claim_header.h"
#include "x12/envelope.h"
#include "x12/other_subscriber_loops.h"
#include "x12/service_lines.h"
#include "x12/subscriber_loops.h"

namespace slv837i {

namespace {

// A line charge as "000000.00", rounded half away from zero.
std::string ChargeForLog(Currency amount) {
  const int64_t scaled = amount.Scaled();
  const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
  const uint64_t cents = (magnitude + 50) / 100;
  // Written from the right: two decimals, the point, at least six whole digits, the sign.
  char text[32];
  char* const end = text + sizeof text;
  char* p = end;
  *--p = static_cast<char>('0' + cents % 10);
  *--p = static_cast<char>('0' + cents / 10 % 10);
  *--p = '.';
  uint64_t whole = cents / 100;
  for (int digits = 0; digits < 6 || whole != 0; ++digits, whole /= 10) *--p = static_cast<char>('0' + whole % 10);
  if (scaled < 0 && cents > 0) *--p = '-';
  return std::string(p, end);
}

// Runs envelope steps in order, each announced in the log; stops at the first that fails.
struct EnvelopeStep {
  const char* logLine;
  int16_t (*write)(RunState& run);
};

int16_t RunSteps(RunState& run, std::initializer_list<EnvelopeStep> steps, int16_t& status) {
  for (const EnvelopeStep& step : steps) {
    if (step.logLine != nullptr) run.WriteLog(step.logLine);
    status = step.write(run);
    if (status == 3) return 3;
  }
  return status;
}

}  // namespace

int16_t ClaimAssembler::CheckForOtherRecs() {
  run_.WriteLog("CheckForOtherRecs()");
  int16_t status = 0;
  if (run_.NeedNewPractice) {
    if (RunSteps(run_,
                 {{"WriteBatchTrailer() kickedoff from CheckOtherRecs()  NeedNewPractice", WriteBatchTrailer},
                  {"WriteGroupTrailer() kickedoff from CheckOtherRecs()  NeedNewPractice", WriteGroupTrailer}},
                 status) == 3)
      return 3;
    // One interchange per claim file: its header is written once, before the first group.
    if (!run_.bInterchangeOpen &&
        RunSteps(run_, {{"SetupSUBMITTER() kickedoff from CheckOtherRecs()  NeedNewPractice", SetupSUBMITTER}},
                 status) == 3)
      return 3;
    if (RunSteps(run_, {{"SetupGROUP() kickedoff from CheckOtherRecs()  NeedNewPractice", SetupGROUP}}, status) == 3)
      return 3;
    run_.NeedNewPractice = false;
    // A functional group holds transaction sets: the new group opens its own, with the
    // billing-provider loops of the new practice.
    run_.NeedNewProvider = true;
  }
  if (run_.NeedNewProvider) {
    if (RunSteps(run_,
                 {{"WriteClaimTrailer() kickedoff from CheckOtherRecs()  NeedNewProvider", WriteClaimTrailer},
                  {"WriteBatchTrailer() kickedoff from CheckOtherRecs()  NeedNewProvider", WriteBatchTrailer},
                  {"SetUpBATCH() kickedoff from CheckOtherRecs()  NeedNewProvider", SetUpBATCH}},
                 status) == 3)
      return 3;
    run_.NeedNewProvider = false;
  }
  return status;
}

int16_t ClaimAssembler::WriteClaim() {
  run_.WriteLog("WriteClaim()");
  // A claim is its service lines: without one there is nothing to write or count.
  if (LinesInUse(run_) == 0) {
    run_.WriteLog("WriteClaim() - no service line in use, no claim written");
    return 0;
  }
  if (run_.bClaimHeld) return HoldClaimBack();
  if (const std::string imbalance = PriorPayerImbalance(); !imbalance.empty()) {
    run_.diag.AddToMessageArray(MessageQueue::kError, "The claim of account " + run_.LastTop.patient.sAccountNo() +
                                                          " does not balance: " + imbalance + "; it is held back");
    return HoldClaimBack();
  }
  if (CheckForOtherRecs() == 3) {
    run_.WriteLog("WriteClaim Had an Error in CheckForOtherRecs()");
    return 3;
  }
  ++run_.iClaimsInBatch;
  ++run_.glTotalClaims;
  run_.WriteLog(">> Writing Claim for: ", run_.LastTop.patient.sLastName(), ", ", run_.LastTop.patient.sFirstName());

  for (int16_t (*writer)(RunState&) : {WriteSubscriber, WriteSubscriberName, WritePayer}) {
    if (writer(run_) == 3) return 3;
  }
  if (PatientLoopIsDue(run_) && WritePatient(run_) == 3) return 3;
  if (WriteClaimHeader(run_) == 3 || WriteOtherInsurances(run_) == 3) return 3;

  for (int16_t i = 1; i <= run_.giDetailSize && run_.DETAILArray[i - 1].sInUse == "Y"; ++i) {
    const DetailLine& line = run_.DETAILArray[i - 1];
    if (run_.diag.log.Logging()) run_.WriteLog(">> Procedure: ", line.sProcedureCode, " ", ChargeForLog(line.curLineCharge));
    if (Write_Detail_Records(run_, i) == 3) return 3;
  }

  run_.WriteLog("WriteClaimTrailer() being called by WriteClaim()");
  if (WriteClaimTrailer(run_) == 3) return 3;

  // Clean-up: the next claim starts empty.
  run_.NeedNewPractice = run_.NeedNewSubmitter = run_.NeedNewProvider = false;
  run_.NeedNewInsurance = run_.NeedNewPatient = run_.NeedNewSubscriber = false;
  EmptyOpenClaim();
  return 0;
}

// A claim that holds data of a refused record writes nothing: no segment, no envelope, no HL
// number, no count. Its tables are emptied like a written claim's, but the need-new flags stay
// raised, so that the next claim written opens the envelope pieces this one did not.
int16_t ClaimAssembler::HoldClaimBack() {
  const std::string& account = run_.LastTop.patient.sAccountNo();
  run_.heldClaims.push_back(account.empty() ? "(no account)" : account);
  run_.WriteLog("WriteClaim() - the claim of account ", account, " is held back");
  run_.bClaimHeld = false;
  run_.mClaim.Clear();  // its totals, which the next claim must not carry
  EmptyOpenClaim();
  return 0;
}

void ClaimAssembler::EmptyOpenClaim() {
  run_.HasPT = run_.HasOT = run_.HasSP = run_.HasCardiac = false;
  run_.msDelayReasonCode.clear();
  if (run_.mbNeedNewProviderAfterThisClaim) {
    run_.NeedNewProvider = run_.NeedNewInsurance = run_.NeedNewPatient = run_.NeedNewSubscriber = true;
    run_.WriteLog("Clean_Up: setting gbneednewprovider (submitter) to true because mbNeedNewProviderAfterThisClaim is true");
    run_.mbNeedNewProviderAfterThisClaim = false;
    run_.WriteLog("Clean_Up: mbNeedNewProviderAfterThisClaim set to False");
  }
  EmptyLastGroup();
  run_.gDiagArray.assign(run_.giDiagListSize, DiagEntry{});
  Redim_DETAILArray(false);
  run_.WriteLog("gDiagArray and DETAILArray are now Empty");
}

}  // namespace slv837i
