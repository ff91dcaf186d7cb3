// The claim assembly of a run: keeps the This and Last record sets, decides at each closing
// record of a charge group whether the group joins the open claim or the open claim is written
// first (a claim break), turns each accepted group into a service line with its diagnoses and
// amounts, and writes the claim.
#pragma once

#include <cstdint>
#include <string>

#include "refdata/npi_legacy.h"
#include "state/run_state.h"

namespace slv837i {

class ClaimAssembler {
 public:
  ClaimAssembler(RunState& run, NPILegacyTable& npiLegacy) : run_(run), npiLegacy_(npiLegacy) {}

  // The closing record of a charge group (6990): completes the group, tests for a break (not for
  // the first group of the run), copies the This sets to the Last sets and adds the group to the
  // open claim. 3 when writing a claim or adding the group failed.
  int16_t CloseChargeGroup();

  // Emptying and copying the record sets.
  void EmptyThisTop();
  void EmptyLastTop();
  void EmptyLastGroup();
  void CopyThisTopToLast();
  void CopyThisGroupToLast();

  // Break detection.
  int16_t CheckBreak();
  bool CheckChargeBreak();
  bool DoesDiagnosisCauseOverflow(int16_t& maximum);

  // Claim accumulation.
  int16_t DealWithLastGroup();
  int16_t GetNextDetailIndex();
  void Redim_DETAILArray(bool keepContents);
  void AddToDiagnosisArray(int16_t& maximum);
  int16_t GetIndexForDiagnosis(const std::string& code);
  int16_t FillDetailArrayElement(DetailLine& line);
  int16_t FillDetailInsInfo(DetailLine& line);

  // Writing the open claim, and the envelope pieces its need-new flags demand before it.
  int16_t WriteClaim();
  int16_t CheckForOtherRecs();

  // Why the open claim does not balance for a prior payer it names (what the payer paid and
  // adjusted over the claim's lines against the claim's charge); "" when it balances.
  std::string PriorPayerImbalance() const;

  // Whether any claim was written.
  bool AnyClaimWritten() const { return run_.glTotalClaims > 0; }

 private:
  int16_t HoldClaimBack();
  // Empties the open claim's tables after it was written or held back.
  void EmptyOpenClaim();
  void ApplyOver90DayRule();
  void SetDisciplineFlags(const ChargeRec& charge);
  void ReportError(std::string_view marker, bool withBox);

  RunState& run_;
  NPILegacyTable& npiLegacy_;
};

}  // namespace slv837i
