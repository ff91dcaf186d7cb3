// The guide's tables put together for checking: each placement of a loop with its segments and
// sub-loops in order, each segment with its elements, conditions and the qualifier that tells it
// from its siblings, and the code lists. Built once per checker from the constant tables.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <regex>
#include <string_view>
#include <vector>

#include "check/guide_tables.h"

namespace slv837i::check {

// The codes of a list, sorted for lookup.
class CodeSet {
 public:
  void Add(std::string_view code) { codes_.push_back(code); }
  void Seal();
  bool Has(std::string_view code) const;
  size_t size() const { return codes_.size(); }
  // The codes, comma-separated, for a message (at most a few).
  std::string Sample() const;

 private:
  std::vector<std::string_view> codes_;
};

struct ElementRule {
  const GuideElement* row = nullptr;  // nullptr: the guide has no element at this position
  const CodeSet* codes = nullptr;     // an internal list, or an external set copied in full
  std::string_view externalSet;       // "@remark_code" and the like: checked for form only
  std::string_view pattern;           // the value must match it whole ("[0-9]{9}")
  std::shared_ptr<const std::regex> compiledPattern;
  std::vector<ElementRule> components;  // of a composite, by position from 1 (index 0 unused)
};

// A relational condition: its kind (P, R, E, C, L) and the element positions it names.
struct Condition {
  char kind;
  std::vector<int> seqs;
  std::string_view text;  // "P0809"
};

struct SegmentRule {
  const GuideSegment* row = nullptr;
  std::string_view loop;
  std::vector<ElementRule> elements;  // by position from 1 (index 0 unused)
  std::vector<Condition> conditions;
  // The qualifier that tells this segment from its siblings with the same identifier: element
  // keySeq (component keyComponent, 0 for a simple element) holds one of keyCodes.
  int keySeq = 0;
  int keyComponent = 0;
  const CodeSet* keyCodes = nullptr;
};

struct LoopRule;

// A segment identifier (two or three characters) as one number, for quick comparison.
constexpr uint32_t PackedId(std::string_view id) {
  uint32_t packed = static_cast<uint32_t>(id.size()) << 24;
  for (size_t i = 0; i < id.size() && i < 3; ++i) packed |= static_cast<uint32_t>(static_cast<unsigned char>(id[i])) << (8 * i);
  return id.size() > 3 ? 0xFFFFFFFF : packed;
}

// A segment or a sub-loop of a loop, in the loop's order.
struct LoopChild {
  int pos;
  const SegmentRule* segment = nullptr;
  const LoopRule* loop = nullptr;
  // A hierarchical level (HL loop) follows the HL tree, not the loop's order.
  bool anyOrder = false;
  // The identifier of the segment that the child starts with (set once the guide is built).
  uint32_t startId = 0;
};

// One placement of a loop (loop 2300 has two: under 2000B and under 2000C).
struct LoopRule {
  const GuideLoop* row = nullptr;
  const LoopRule* parent = nullptr;
  std::vector<LoopChild> children;
  // The segment that starts the loop, and the loops from this one down to the one that holds it
  // (just this loop unless the loop is a wrapper whose first child is a loop).
  const SegmentRule* first = nullptr;
  std::vector<const LoopRule*> firstPath;
  std::string_view Id() const { return row == nullptr ? std::string_view() : row->id; }
};

class Guide {
 public:
  Guide();
  Guide(const Guide&) = delete;
  Guide& operator=(const Guide&) = delete;

  // The loop above the interchange: its one child is ISA_LOOP.
  const LoopRule& Root() const { return root_; }
  // An external code set copied in full ("@states"), or nullptr.
  const CodeSet* ExternalSet(std::string_view name) const;
  // Whether a segment rule's key (if it has one) accepts the segment's value.
  static bool KeyAccepts(const SegmentRule& rule, std::string_view keyValue);

  // How many facts the tables hold, by table.
  struct Counts {
    size_t loops, segments, elements, conditions, codes, externalCodes;
  };
  Counts TableCounts() const;

 private:
  void BuildSegments();
  void Place(const GuideLoop& row, const LoopRule* parent);
  LoopRule& AddPlacement(const GuideLoop& row, const LoopRule* parent);
  void FindFirst(LoopRule& loop);
  static void SetStartIds(LoopRule& loop);

  std::map<std::string_view, CodeSet> lists_;
  std::map<std::string_view, CodeSet> external_;
  std::map<std::string_view, std::deque<SegmentRule>> segments_;  // by loop id, in index order
  std::deque<LoopRule> loops_;
  LoopRule root_;
};

}  // namespace slv837i::check
