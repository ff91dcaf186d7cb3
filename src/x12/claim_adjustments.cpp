// Writing adjustment codes as CAS segments. A CAS segment holds one group code and at most six
// reason triplets (reason, amount, units: CAS02 to CAS19); a group with more reasons goes on in a
// further CAS segment of the same group.
#include "x12/claim_adjustments.h"

#include <vector>

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

constexpr size_t kTripletsPerSegment = 6;

struct Triplet {
  std::string reason, amount, units;
};

// CAS segments for one run of equal groups; a group without reasons writes none.
void WriteGroup(LoopWriter& loop, const std::string& group, const std::vector<Triplet>& triplets) {
  if (group.empty()) return;
  for (size_t first = 0; first < triplets.size(); first += kTripletsPerSegment) {
    Segment cas("CAS");
    cas << group;
    for (size_t i = first; i < triplets.size() && i < first + kTripletsPerSegment; ++i)
      cas << triplets[i].reason << triplets[i].amount << triplets[i].units;
    loop.Write(cas);
  }
}

// Collects runs of equal groups and writes each run when the group changes.
class CasRuns {
 public:
  explicit CasRuns(LoopWriter& loop) : loop_(loop) {}
  void Group(const std::string& group) {
    if (open_ && group == group_) return;
    Flush();
    group_ = group;
    open_ = true;
  }
  void Add(Triplet triplet) { triplets_.push_back(std::move(triplet)); }
  Triplet& Last() {
    if (triplets_.empty()) triplets_.emplace_back();
    return triplets_.back();
  }
  void Flush() {
    if (open_) WriteGroup(loop_, group_, triplets_);
    triplets_.clear();
    open_ = false;
  }

 private:
  LoopWriter& loop_;
  std::string group_;
  std::vector<Triplet> triplets_;
  bool open_ = false;
};

// One entry of the claim-level table: a group and reason with its summed amount and units.
struct ClaimAdjustment {
  std::string group, reason;
  Currency amount;
  double units = 0;
};

// The number of distinct group and reason pairs a claim-level table held in the original design.
// A claim with more keeps them all, so that no adjustment amount is lost; the log notes it.
constexpr size_t kTableEntries = 26;

void Enter(std::vector<ClaimAdjustment>& table, std::string_view group, std::string_view reason,
           std::string_view amount, std::string_view units) {
  for (ClaimAdjustment& entry : table) {
    if (entry.group != group || entry.reason != reason) continue;
    entry.amount += Currency::FromText(amount);
    entry.units += Val(units);
    return;
  }
  table.push_back({std::string(group), std::string(reason), Currency::FromText(amount), Val(units)});
}

}  // namespace

bool LinesCarryAdjudication(std::string_view payerId) {
  const std::string_view prefix = payerId.substr(0, 5);
  return prefix == "87726" || prefix == "25175" || prefix == "12B35";
}

bool McdpReplacesAdjudication(const InsuranceRec& billing, const OInsuranceRec& other, std::string_view instructions) {
  if (!billing.bPayerSKNY0) return false;
  if (other.sInsuranceType() == "MCR") return Contains(instructions, "~MCDP3~") || Contains(instructions, "~MCDP1~");
  return Contains(instructions, "~MCDP2~") || Contains(instructions, "~MCDP3~");
}

int16_t DumpClaimLevelAdjReasonCodes(RunState& run, int16_t i) {
  return GuardedWrite(run, " DumpClaimLevelAdjReasonCodes() ", [&]() -> int16_t {
    run.WriteLog("DumpClaimLevelAdjReasonCodes ", Signed{i});
    std::vector<ClaimAdjustment> table;
    for (int line = 0; line < run.giDetailSize && run.DETAILArray[line].sInUse == "Y"; ++line) {
      const std::string& codes = run.DETAILArray[line].insurances.GetInsInfo(i)->sPaymentAdjCodes;
      if (codes.empty()) continue;
      const std::vector<std::string_view> items = SplitTextViews(codes, "|");
      std::string_view group, reason, amount;
      for (size_t k = 0; k < items.size(); ++k) {
        switch (k % 4) {
          case 0: group = items[k]; break;
          case 1: reason = items[k]; break;
          case 2: amount = items[k]; break;
          case 3: Enter(table, group, reason, amount, items[k]); break;
        }
      }
    }
    if (table.size() > kTableEntries)
      run.WriteLog("DumpClaimLevelAdjReasonCodes: more than 26 adjustment reasons, all written");

    LoopWriter loop(run);
    CasRuns runs(loop);
    for (const ClaimAdjustment& entry : table) {
      if (entry.group.empty()) continue;
      runs.Group(entry.group);
      runs.Add({entry.reason, entry.amount.ToText(), PlainNumberText(entry.units)});
    }
    runs.Flush();
    return loop.Status();
  });
}

int16_t DumpThePaymentAdjCodes(RunState& run, const std::string& sCodes, Currency& adjustmentTotal) {
  adjustmentTotal = Currency();
  return GuardedWrite(run, " DumpThePaymentAdjCodes() ", [&]() -> int16_t {
    run.WriteLog("DumpThePaymentAdjCodes()");
    const std::vector<std::string> items = SplitText(sCodes, "|");
    LoopWriter loop(run);
    CasRuns runs(loop);
    runs.Group(items[0]);
    for (size_t k = 1; k < items.size(); ++k) {
      switch (k % 4) {
        case 0: runs.Group(items[k]); break;
        case 1: runs.Add({items[k], "", ""}); break;
        case 2: {
          const Currency amount = Currency::FromText(items[k]);
          adjustmentTotal += amount;
          runs.Last().amount = amount.ToText();
          break;
        }
        case 3: runs.Last().units = items[k]; break;
      }
    }
    runs.Flush();
    return loop.Status();
  });
}

}  // namespace slv837i
