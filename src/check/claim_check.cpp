// One pass over an interchange: each segment through the envelope, the loop tree, its elements
// and the rules beyond the guide; findings routed to the claim (or transaction set, or
// interchange) they belong to.
#include "check/claim_check.h"

#include <string>
#include <vector>

#include "check/claim_rules.h"
#include "check/code_forms.h"
#include "check/element_checks.h"
#include "check/envelope_rules.h"
#include "check/formatter_causes.h"
#include "check/identifier_rules.h"
#include "check/loop_walker.h"

namespace slv837i::check {

CheckTotals& CheckTotals::operator+=(const CheckTotals& other) {
  claims += other.claims;
  claimsWithErrors += other.claimsWithErrors;
  errors += other.errors;
  warnings += other.warnings;
  formatterErrors += other.formatterErrors;
  return *this;
}

namespace {

// Passes findings on, or drops them when their family of rules is not applied.
class FamilyReporter : public Reporter {
 public:
  FamilyReporter(Reporter& to, bool on) : to_(to), on_(on) {}
  void Report(Finding finding) override {
    if (on_) to_.Report(std::move(finding));
  }

 private:
  Reporter& to_;
  bool on_;
};

class CheckRun : public Reporter {
 public:
  CheckRun(const Guide& guide, unsigned rules, const InterchangeReader& reader, const GroupSink& sink)
      : rules_(rules),
        sink_(sink),
        delimiters_(reader.delimiters()),
        envelopeReporter_(*this, rules & kEnvelopeRules),
        loopReporter_(*this, rules & kLoopRules),
        elementReporter_(*this, rules & kElementRules),
        claimReporter_(*this, rules & kClaimRules),
        envelope_(envelopeReporter_),
        walker_(guide, reader, loopReporter_),
        elements_(reader.delimiters(), elementReporter_),
        claimRules_(claimReporter_) {}

  void Report(Finding finding) override {
    ExplainFormatterCause(finding);
    pending_.push_back(std::move(finding));
  }

  void OnSegment(const FileSegment& segment);
  void Finish();

  CheckTotals totals;

 private:
  FindingGroup& Current() { return inClaim_ ? claim_ : inSet_ ? set_ : interchange_; }
  // Moves the pending findings of segments before the given one (all of them for 0) to the
  // current group.
  void Route(int64_t before);
  void Add(FindingGroup& group, Finding finding);
  void Emit(FindingGroup& group);
  void StartClaim(std::string patient);
  void EndClaim(int64_t before);

  unsigned rules_;
  const GroupSink& sink_;
  Delimiters delimiters_;
  FamilyReporter envelopeReporter_, loopReporter_, elementReporter_, claimReporter_;
  EnvelopeRules envelope_;
  LoopWalker walker_;
  ElementChecks elements_;
  ClaimRules claimRules_;
  std::vector<Finding> pending_;
  FindingGroup interchange_, set_, claim_;
  bool inSet_ = false, inClaim_ = false, claimHasClm_ = false;
  // Per group: errors and warnings so far, including those past the group's limit.
  struct Counts {
    int64_t errors = 0, warnings = 0, formatterErrors = 0;
  };
  Counts interchangeCounts_, setCounts_, claimCounts_;
  // Claims of the open transaction set and interchange, and those of them with errors so far.
  int64_t setClaims_ = 0, setClaimsWithErrors_ = 0, interchangeClaims_ = 0, interchangeClaimsWithErrors_ = 0;
  Counts& CountsOf(const FindingGroup& group) {
    return &group == &claim_ ? claimCounts_ : &group == &set_ ? setCounts_ : interchangeCounts_;
  }
};

void CheckRun::Add(FindingGroup& group, Finding finding) {
  Counts& counts = CountsOf(group);
  if (finding.kind->severity == Severity::kError) {
    ++counts.errors;
    if (!finding.cause.empty()) ++counts.formatterErrors;
  } else {
    ++counts.warnings;
  }
  if (group.findings.size() < FindingGroup::kMostFindings) group.findings.push_back(std::move(finding));
  else ++group.leftOut;
}

void CheckRun::Route(int64_t before) {
  size_t kept = 0;
  for (size_t i = 0; i < pending_.size(); ++i) {
    if (before == 0 || pending_[i].segment < before) Add(Current(), std::move(pending_[i]));
    else if (kept++ != i) pending_[kept - 1] = std::move(pending_[i]);
  }
  pending_.resize(kept);
}

void CheckRun::Emit(FindingGroup& group) {
  Counts& counts = CountsOf(group);
  totals.errors += counts.errors;
  totals.warnings += counts.warnings;
  totals.formatterErrors += counts.formatterErrors;
  // A claim has errors when its own loops have, or the billing provider's or the envelope's
  // around it: a payer rejects it for either.
  if (&group == &claim_ && claimHasClm_) {
    ++setClaims_;
    if (counts.errors > 0) ++setClaimsWithErrors_;
  } else if (&group == &set_) {
    interchangeClaims_ += setClaims_;
    interchangeClaimsWithErrors_ += counts.errors > 0 ? setClaims_ : setClaimsWithErrors_;
    setClaims_ = setClaimsWithErrors_ = 0;
  } else if (&group == &interchange_) {
    totals.claimsWithErrors += counts.errors > 0 ? interchangeClaims_ : interchangeClaimsWithErrors_;
    interchangeClaims_ = interchangeClaimsWithErrors_ = 0;
  }
  if (!group.findings.empty()) sink_(group);
  group.findings.clear();
  group.leftOut = 0;
  counts = {};
}

void CheckRun::StartClaim(std::string patient) {
  inClaim_ = true;
  claimHasClm_ = false;
  claim_.scope = FindingGroup::Scope::kClaim;
  claim_.id.clear();
  claim_.patient = std::move(patient);
}

void CheckRun::EndClaim(int64_t before) {
  claimRules_.EndClaim();
  if (!inClaim_) return;
  Route(before);
  Emit(claim_);
  inClaim_ = false;
}

void CheckRun::OnSegment(const FileSegment& segment) {
  envelope_.Before(segment);
  const SegmentRule* rule = walker_.Place(segment);
  // What the segment closed belongs to the group before it.
  Route(segment.number);
  const std::string_view id = segment.Id();
  const std::string_view loop = rule == nullptr ? std::string_view() : rule->loop;
  if (id == "ISA") {
    interchange_.scope = FindingGroup::Scope::kInterchange;
    interchange_.id = segment.Element(13);
  } else if (id == "ST") {
    set_.scope = FindingGroup::Scope::kTransactionSet;
    set_.id = segment.Element(2);
    inSet_ = true;
  } else if (id == "SE") {
    EndClaim(segment.number);
  } else if (id == "HL" && loop == "2000A") {
    EndClaim(segment.number);
  } else if (id == "HL" && loop == "2000B") {
    EndClaim(segment.number);
    StartClaim("");
  } else if (id == "HL" && loop == "2000C") {
    // A patient level continues the claim its subscriber level began, unless that one already
    // holds a claim.
    if (!inClaim_ || claimHasClm_) {
      EndClaim(segment.number);
      StartClaim("");
    }
  } else if (id == "CLM" && loop == "2300") {
    if (inClaim_ && claimHasClm_) {
      std::string patient = claim_.patient;
      EndClaim(segment.number);
      StartClaim(std::move(patient));
    } else if (!inClaim_) {
      StartClaim("");
    }
    claim_.id = segment.Element(1);
    claimHasClm_ = true;
    ++totals.claims;
  }
  if (id == "ISA" || id == "GS") claimRules_.SetInterchangeDate(envelope_.InterchangeDate());
  envelope_.After(segment);
  if (rule != nullptr) {
    elements_.Check(*rule, segment);
    if (rules_ & kCodeFormRules) CheckCodeForms(*rule, segment, delimiters_, *this);
    if (rules_ & kIdentifierRules) CheckIdentifiers(*rule, segment, *this);
    claimRules_.OnSegment(*rule, segment, delimiters_);
    if (id == "NM1" && inClaim_ && (loop == "2010BA" || loop == "2010CA")) {
      claim_.patient = std::string(segment.Element(3));
      if (!segment.Element(4).empty()) claim_.patient += ", " + std::string(segment.Element(4));
    }
  }
  Route(0);
  if (id == "SE") {
    Emit(set_);
    inSet_ = false;
  }
  if (id == "IEA") Emit(interchange_);
}

void CheckRun::Finish() {
  walker_.Finish();
  envelope_.Finish();
  EndClaim(0);
  Route(0);
  Emit(set_);
  Emit(interchange_);
}

}  // namespace

ClaimChecker::ClaimChecker(unsigned rules) : rules_(rules) {}

CheckTotals ClaimChecker::Check(std::unique_ptr<ByteSource> source, const GroupSink& sink) const {
  InterchangeReader reader(std::move(source));
  CheckRun run(guide_, rules_, reader, sink);
  FileSegment segment;
  while (reader.Next(segment)) run.OnSegment(segment);
  run.Finish();
  return run.totals;
}

}  // namespace slv837i::check
