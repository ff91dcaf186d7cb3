// The guide's tables put together: code lists, segments with their elements and conditions, and
// the placements of the loops.
#include "check/guide_index.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace slv837i::check {

void CodeSet::Seal() {
  std::sort(codes_.begin(), codes_.end());
  codes_.erase(std::unique(codes_.begin(), codes_.end()), codes_.end());
}

namespace {

// Byte by byte: the codes are a few characters long, shorter than a call to compare them costs.
bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

}  // namespace

bool CodeSet::Has(std::string_view code) const {
  // Most lists hold a few codes: looked through; the long ones (countries, states) searched.
  constexpr size_t kShortList = 16;
  if (codes_.size() <= kShortList) {
    for (std::string_view known : codes_)
      if (SameText(known, code)) return true;
    return false;
  }
  return std::binary_search(codes_.begin(), codes_.end(), code);
}

std::string CodeSet::Sample() const {
  constexpr size_t kShown = 8;
  std::string text;
  for (size_t i = 0; i < codes_.size() && i < kShown; ++i) text += (i ? ", " : "") + std::string(codes_[i]);
  if (codes_.size() > kShown) text += ", ...";
  return text;
}

namespace {

// "P0809" as its kind and positions.
Condition ParseCondition(std::string_view rule) {
  Condition condition{rule[0], {}, rule};
  for (size_t i = 1; i + 1 < rule.size(); i += 2) condition.seqs.push_back((rule[i] - '0') * 10 + (rule[i + 1] - '0'));
  return condition;
}

}  // namespace

Guide::Guide() {
  for (const GuideCode& code : GuideCodes()) lists_[code.list].Add(code.code);
  for (auto& [name, set] : lists_) set.Seal();
  for (const ExternalCode& code : ExternalCodes()) external_[code.set].Add(code.code);
  for (auto& [name, set] : external_) set.Seal();
  BuildSegments();

  // Placements, from the interchange down: a loop inside a loop placed twice (2310A inside 2300)
  // is placed under each of its parent's placements.
  for (const GuideLoop& row : GuideLoops())
    if (row.parent.empty()) Place(row, &root_);
  FindFirst(root_);
  for (LoopRule& loop : loops_) FindFirst(loop);
  SetStartIds(root_);
  for (LoopRule& loop : loops_) SetStartIds(loop);
}

void Guide::SetStartIds(LoopRule& loop) {
  for (LoopChild& child : loop.children) {
    const SegmentRule* start = child.segment != nullptr ? child.segment : child.loop->first;
    child.startId = start == nullptr ? 0 : PackedId(start->row->id);
  }
}

void Guide::BuildSegments() {
  for (const GuideSegment& row : GuideSegments()) {
    SegmentRule& rule = segments_[row.loop].emplace_back();
    rule.row = &row;
    rule.loop = row.loop;
  }
  auto segmentOf = [this](std::string_view loop, int index) -> SegmentRule& {
    std::deque<SegmentRule>& list = segments_.at(loop);
    if (index < 1 || static_cast<size_t>(index) > list.size()) throw std::logic_error("guide table: segment index");
    return list[index - 1];
  };
  for (const GuideElement& row : GuideElements()) {
    SegmentRule& segment = segmentOf(row.loop, row.segmentIndex);
    if (segment.elements.size() <= row.seq) segment.elements.resize(row.seq + 1);
    ElementRule* rule = &segment.elements[row.seq];
    if (row.component != 0) {
      if (rule->components.size() <= row.component) rule->components.resize(row.component + 1);
      rule = &rule->components[row.component];
    }
    rule->row = &row;
    if (row.codes.starts_with('@')) {
      auto set = external_.find(row.codes);
      if (set != external_.end()) rule->codes = &set->second;
      else rule->externalSet = row.codes;
    } else if (row.codes.starts_with('~')) {
      rule->pattern = row.codes.substr(1);
      rule->compiledPattern = std::make_shared<const std::regex>(std::string(rule->pattern));
    } else if (!row.codes.empty()) {
      rule->codes = &lists_.at(row.codes);
    }
  }
  for (const GuideCondition& row : GuideConditions())
    segmentOf(row.loop, row.segmentIndex).conditions.push_back(ParseCondition(row.rule));

  // The qualifier of a segment: element 01 when it is a required identifier with a code list,
  // else component 1 of composite 01 when that is an identifier with a list; HL03 for HL.
  for (auto& [loop, list] : segments_) {
    for (SegmentRule& segment : list) {
      if (segment.elements.size() < 2) continue;
      const ElementRule& first = segment.elements[1];
      if (segment.row->id == "HL" && segment.elements.size() > 3 && segment.elements[3].codes != nullptr) {
        segment.keySeq = 3;
        segment.keyCodes = segment.elements[3].codes;
      } else if (first.row != nullptr && !first.row->composite && first.row->type == ElementType::kID &&
                 first.row->usage == Usage::kRequired && first.codes != nullptr) {
        segment.keySeq = 1;
        segment.keyCodes = first.codes;
      } else if (first.row != nullptr && first.row->composite && first.components.size() > 1 &&
                 first.components[1].row != nullptr && first.components[1].row->type == ElementType::kID &&
                 first.components[1].codes != nullptr) {
        segment.keySeq = 1;
        segment.keyComponent = 1;
        segment.keyCodes = first.components[1].codes;
      }
    }
  }
}

void Guide::Place(const GuideLoop& row, const LoopRule* parent) {
  const LoopRule& loop = AddPlacement(row, parent);
  for (const GuideLoop& child : GuideLoops())
    if (child.parent == row.id) Place(child, &loop);
}

LoopRule& Guide::AddPlacement(const GuideLoop& row, const LoopRule* parent) {
  LoopRule& loop = loops_.emplace_back();
  loop.row = &row;
  loop.parent = parent;
  for (const SegmentRule& segment : segments_[row.id]) loop.children.push_back({segment.row->pos, &segment, nullptr});
  // The loop becomes a child of its parent, in the parent's order (a stable sort keeps segments
  // before loops of the same pos, and loops in table order).
  LoopRule& mutableParent = const_cast<LoopRule&>(*parent);
  const bool hierarchical = !segments_[row.id].empty() && segments_[row.id].front().row->id == "HL";
  mutableParent.children.push_back({row.pos, nullptr, &loop, hierarchical});
  std::stable_sort(mutableParent.children.begin(), mutableParent.children.end(),
                   [](const LoopChild& a, const LoopChild& b) { return a.pos < b.pos; });
  return loop;
}

void Guide::FindFirst(LoopRule& loop) {
  const LoopRule* at = &loop;
  loop.firstPath.clear();
  while (at != nullptr && !at->children.empty()) {
    loop.firstPath.push_back(at);
    const LoopChild& child = at->children.front();
    if (child.segment != nullptr) {
      loop.first = child.segment;
      return;
    }
    at = child.loop;
  }
}

const CodeSet* Guide::ExternalSet(std::string_view name) const {
  auto set = external_.find(name);
  return set == external_.end() ? nullptr : &set->second;
}

bool Guide::KeyAccepts(const SegmentRule& rule, std::string_view keyValue) {
  return rule.keyCodes == nullptr || rule.keyCodes->Has(keyValue);
}

Guide::Counts Guide::TableCounts() const {
  return {GuideLoops().size(),      GuideSegments().size(), GuideElements().size(),
          GuideConditions().size(), GuideCodes().size(),    ExternalCodes().size()};
}

}  // namespace slv837i::check
