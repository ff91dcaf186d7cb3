// Emptying the record sets and copying the This sets to the Last sets. Arrival, not content,
// raises the need-new flags: a record that arrived since the last closing record has its slot 0
// set.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "assembly/claim_assembler.h"
#include "core/number_text.h"

namespace slv837i {

void ClaimAssembler::ReportError(std::string_view marker, bool withBox) {
  RunError error = AsRunError(std::current_exception());
  if (withBox) run_.diag.ReportErrorWithBox(marker, error);
  else run_.diag.ReportError(marker, error);
}

namespace {

// A group about to be emptied that a service line still shows is set aside for that line, and the
// slot takes a group no line shows any more (or a new one) in its place: emptying it then empties
// what that group still holds. The lines keep what they were filled with.
void SetAsideIfShown(RunState& run, std::shared_ptr<ChargeGroup>& slot) {
  if (slot.use_count() == 1) return;
  std::vector<std::shared_ptr<ChargeGroup>>& spares = run.spareGroups;
  auto unused = std::find_if(spares.begin(), spares.end(),
                             [](const std::shared_ptr<ChargeGroup>& spare) { return spare.use_count() == 1; });
  std::shared_ptr<ChargeGroup> replacement;
  if (unused != spares.end()) {
    replacement = std::move(*unused);
    *unused = std::move(slot);
  } else {
    replacement = std::make_shared<ChargeGroup>();
    spares.push_back(std::move(slot));
  }
  slot = std::move(replacement);
}

// Blanks slot 0 of every top record (the other slots keep the last values received) and empties
// the extension slots.
void EmptyTopRecords(TopRecords& top) {
  top.practice.slot[0].clear();
  top.submitter.slot[0].clear();
  top.provider.slot[0].clear();
  top.insurance.slot[0].clear();
  top.calcPref.slot[0].clear();
  top.breakPref.slot[0].clear();
  top.patient.slot[0].clear();
  top.subscriber.slot[0].clear();
  for (ExtDataRec& ext : top.ext) ext.Clear();
}

// The "Override NPI with legacy" values of the insurance in force remove NPIs from the claims
// written under it: the provider grid's the billing provider's, the practice grid's both. The
// billing provider's NPI is taken afresh from its record when the insurance changes, so that it
// follows the insurance in force whichever of the records arrived last.
void ApplyInsuranceNPIOverrides(TopRecords& last, bool insuranceChanged) {
  if (insuranceChanged) last.provider.sNPI() = last.provider.sNPIFromRecord;
  if (last.insurance.sPrvGrid04().starts_with("Y")) last.provider.sNPI().clear();
  if (last.insurance.sPraGrid08().starts_with("Y")) {
    last.practice.sNPI().clear();
    last.provider.sNPI().clear();
  }
}

// Copies a record that arrived; true when it did.
template <typename Record>
bool CopyIfReceived(const Record& from, Record& to) {
  if (!from.Received()) return false;
  to = from;
  return true;
}

}  // namespace

void ClaimAssembler::EmptyThisTop() {
  run_.WriteLog("EmptyThisTop()");
  EmptyTopRecords(run_.ThisTop);
}

void ClaimAssembler::EmptyLastTop() {
  run_.WriteLog("EmptyLastTop()");
  EmptyTopRecords(run_.LastTop);
}

void ClaimAssembler::EmptyLastGroup() {
  run_.WriteLog("EmptyLastGroup()");
  SetAsideIfShown(run_, run_.g_LastGroup);
  ClearChargeGroup(*run_.g_LastGroup, run_.diag.log);
  run_.g_LastGroup->bFollowed = false;
  run_.g_LastGroup->sFollowedText.clear();
}

void ClaimAssembler::CopyThisTopToLast() {
  try {
    run_.WriteLog("CopyThisTopToLast()");
    TopRecords& from = run_.ThisTop;
    TopRecords& to = run_.LastTop;
    if (CopyIfReceived(from.practice, to.practice)) run_.NeedNewPractice = true;
    if (CopyIfReceived(from.submitter, to.submitter)) run_.NeedNewSubmitter = true;
    if (CopyIfReceived(from.provider, to.provider)) run_.NeedNewProvider = true;
    if (CopyIfReceived(from.insurance, to.insurance)) {
      run_.NeedNewInsurance = true;
      // The NPI chosen for the newest insurance follows it.
      if (from.practice.sNPI() != to.practice.sNPI()) to.practice.sNPI() = from.practice.sNPI();
    }
    CopyIfReceived(from.calcPref, to.calcPref);
    CopyIfReceived(from.breakPref, to.breakPref);
    const bool newPatient = CopyIfReceived(from.patient, to.patient);
    if (newPatient) run_.NeedNewPatient = true;
    if (CopyIfReceived(from.subscriber, to.subscriber)) run_.NeedNewSubscriber = true;
    if (from.practice.Received() || from.provider.Received() || from.insurance.Received())
      ApplyInsuranceNPIOverrides(to, from.insurance.Received());
    // Extension data belongs to its patient: a new patient keeps only the extension records that
    // came with it. A subscriber or insurance alone (the same patient) keeps them all.
    for (size_t i = 0; i < from.ext.size(); ++i)
      if (!CopyIfReceived(from.ext[i], to.ext[i]) && newPatient) to.ext[i].Clear();

    if (run_.NeedNewInsurance) npiLegacy_.FetchNPILegacyDates(to.insurance.sPayerId(), to.insurance.sInsuranceId());

    const std::pair<bool, const char*> flags[] = {
        {run_.NeedNewPractice, " ** NeedNewPractice"},   {run_.NeedNewSubmitter, " ** NeedNewSubmitter"},
        {run_.NeedNewProvider, " ** NeedNewProvider"},   {run_.NeedNewInsurance, " ** NeedNewInsurance"},
        {run_.NeedNewPatient, " ** NeedNewPatient"},     {run_.NeedNewSubscriber, " ** NeedNewSubscriber"},
    };
    for (const auto& [raised, line] : flags)
      if (raised) run_.WriteLog(line);
    EmptyThisTop();
  } catch (...) {
    ReportError(" CopyThisTopToLast() Error: ", true);
  }
}

void ClaimAssembler::CopyThisGroupToLast() {
  try {
    run_.WriteLog("CopyThisGroupToLast()");
    // The This group is emptied right after, so the two are exchanged rather than copied; the
    // followed marker stays on both until the next charge resets it.
    run_.g_LastGroup.swap(run_.g_ThisGroup);
    SetAsideIfShown(run_, run_.g_ThisGroup);
    run_.g_ThisGroup->bFollowed = run_.g_LastGroup->bFollowed;
    run_.g_ThisGroup->sFollowedText = run_.g_LastGroup->sFollowedText;
    run_.WriteLog("**CopyThisGroupToLast - LastFollowed and This-Followed are both: ",
                  BoolText(run_.g_LastGroup->bFollowed));
    run_.WriteLog("g_ThisGroup Copied to Last");
    EmptyThisGroup(*run_.g_ThisGroup, run_.diag.log);
  } catch (...) {
    ReportError(" CopyThisGroupToLast() Error: ", true);
  }
}

}  // namespace slv837i
