// The loop tree walked segment by segment.
#include "check/loop_walker.h"

#include <algorithm>

namespace slv837i::check {

namespace {

constexpr size_t kLongestExcerpt = 120;

// A segment's identifier and first element ("REF*G5"), as a finding names it.
std::string Label(const FileSegment& segment) {
  std::string label(segment.Id());
  if (segment.elements.size() > 1) label += "*" + std::string(segment.Element(1).substr(0, 20));
  return label;
}

std::string LoopName(const LoopRule& loop) {
  return loop.row == nullptr ? "the file" : "loop " + std::string(loop.row->id) + " (" + std::string(loop.row->name) + ")";
}

}  // namespace

std::string SegmentExcerpt(std::string_view text) {
  if (text.size() <= kLongestExcerpt) return std::string(text);
  return std::string(text.substr(0, kLongestExcerpt)) + "...";
}

LoopWalker::LoopWalker(const Guide& guide, const InterchangeReader& reader, Reporter& reporter)
    : guide_(guide), reader_(reader), reporter_(reporter) {
  const LoopRule& root = guide_.Root();
  stack_.push_back({&root, 0, std::vector<int>(root.children.size()), 0, ""});
  depth_ = 1;
}

std::string_view LoopWalker::CurrentLoop() const { return stack_[depth_ - 1].rule->Id(); }

bool LoopWalker::InLoop(std::string_view id) const {
  for (size_t d = 0; d < depth_; ++d)
    if (stack_[d].rule->Id() == id) return true;
  return false;
}

bool LoopWalker::Matches(const SegmentRule& rule, const FileSegment& segment) const {
  // (Called for rules of the segment's identifier only: Find compares the identifiers first.)
  if (rule.keySeq == 0) return true;
  std::string_view key = segment.Element(rule.keySeq);
  if (rule.keyComponent != 0) {
    const size_t separator = key.find(reader_.delimiters().component);
    key = key.substr(0, separator);
  }
  return Guide::KeyAccepts(rule, key);
}

bool LoopWalker::Starts(const LoopChild& child, const FileSegment& segment) const {
  const SegmentRule* rule = child.segment != nullptr ? child.segment : child.loop->first;
  return rule != nullptr && Matches(*rule, segment);
}

bool LoopWalker::Find(const FileSegment& segment, bool forward, Match& match) const {
  const uint32_t id = PackedId(segment.Id());
  for (size_t d = depth_; d-- > 0;) {
    const OpenLoop& open = stack_[d];
    const std::vector<LoopChild>& children = open.rule->children;
    // A loop's first segment starts the loop: met again, it starts another one (its parent is
    // searched for that), never a repetition inside this one.
    const size_t from = d > 0 && !children.empty() && children.front().segment != nullptr ? 1 : 0;
    for (size_t i = from; i < children.size(); ++i) {
      const LoopChild& child = children[i];
      if (child.startId != id) continue;
      const bool eligible = forward ? child.anyOrder || child.pos >= open.pos : !child.anyOrder && child.pos < open.pos;
      if (eligible && Starts(child, segment)) {
        match = {d, i};
        return true;
      }
    }
  }
  return false;
}

void LoopWalker::ReportAt(const FindingKind& kind, std::string_view loop, const FileSegment& segment,
                          std::string message) {
  Finding finding;
  finding.kind = &kind;
  finding.loop = loop;
  finding.segment = segment.number;
  finding.segmentText = SegmentExcerpt(segment.text);
  finding.value = Label(segment);
  finding.message = std::move(message);
  reporter_.Report(std::move(finding));
}

void LoopWalker::Push(const LoopRule& rule, const FileSegment& segment) {
  if (depth_ == stack_.size()) stack_.push_back({});
  OpenLoop& open = stack_[depth_++];
  open.rule = &rule;
  open.counts.assign(rule.children.size(), 0);
  open.counts[0] = 1;
  open.pos = rule.children[0].pos;
  open.openedAt = segment.number;
  open.openingText = SegmentExcerpt(segment.text);
}

void LoopWalker::Close(const OpenLoop& open) {
  const std::vector<LoopChild>& children = open.rule->children;
  for (size_t i = 0; i < children.size(); ++i) {
    if (open.counts[i] != 0) continue;
    const LoopChild& child = children[i];
    const bool segment = child.segment != nullptr;
    const Usage usage = segment ? child.segment->row->usage : child.loop->row->usage;
    if (usage != Usage::kRequired) continue;
    Finding finding;
    finding.kind = segment ? &kSegmentMissing : &kLoopMissing;
    finding.loop = open.rule->Id();
    finding.segment = open.openedAt;
    finding.segmentText = open.openingText;
    if (segment) {
      finding.value = child.segment->row->id;
      finding.message = LoopName(*open.rule) + " has no " + std::string(child.segment->row->id) + " segment (" +
                        std::string(child.segment->row->name) + "), which the guide requires.";
    } else {
      finding.value = child.loop->Id();
      finding.message = LoopName(*open.rule) + " has no " + LoopName(*child.loop) + ", which the guide requires.";
    }
    reporter_.Report(std::move(finding));
  }
}

const SegmentRule* LoopWalker::Place(const FileSegment& segment) {
  Match match{};
  if (!Find(segment, true, match)) {
    if (Find(segment, false, match)) {
      ReportAt(kSegmentOrder, stack_[match.depth].rule->Id(), segment,
               Label(segment) + " comes after segments that the guide places after it in " +
                   LoopName(*stack_[match.depth].rule) + ".");
    } else {
      ReportAt(kSegmentUnexpected, CurrentLoop(), segment,
               Label(segment) + " has no place here: the guide has no such segment at this point of " +
                   LoopName(*stack_[depth_ - 1].rule) + " or of the loops around it.");
    }
    return nullptr;
  }
  while (depth_ > match.depth + 1) Close(stack_[--depth_]);
  OpenLoop& open = stack_[match.depth];
  const LoopChild& child = open.rule->children[match.child];
  const int count = ++open.counts[match.child];
  if (!child.anyOrder) open.pos = std::max(open.pos, child.pos);

  const SegmentRule* rule = child.segment;
  if (rule != nullptr) {
    const GuideSegment& row = *rule->row;
    if (row.maxUse > 0 && count == row.maxUse + 1)
      ReportAt(kSegmentMaxUse, open.rule->Id(), segment,
               std::string(row.id) + " (" + std::string(row.name) + ") occurs more than the " +
                   std::to_string(row.maxUse) + " time" + (row.maxUse == 1 ? "" : "s") + " the guide allows in " +
                   LoopName(*open.rule) + ".");
  } else {
    const LoopRule& loop = *child.loop;
    if (loop.row->maxRepeat > 0 && count == loop.row->maxRepeat + 1)
      ReportAt(kLoopRepeat, loop.Id(), segment,
               LoopName(loop) + " repeats more than the " + std::to_string(loop.row->maxRepeat) + " time" +
                   (loop.row->maxRepeat == 1 ? "" : "s") + " the guide allows in " + LoopName(*open.rule) + ".");
    for (const LoopRule* opened : loop.firstPath) Push(*opened, segment);
    rule = loop.first;
  }
  if (rule->row->usage == Usage::kNotUsed)
    ReportAt(kSegmentNotUsed, rule->loop, segment,
             std::string(rule->row->id) + " (" + std::string(rule->row->name) + ") is marked not used in loop " +
                 std::string(rule->loop) + ".");
  return rule;
}

void LoopWalker::Finish() {
  while (depth_ > 1) Close(stack_[--depth_]);
}

}  // namespace slv837i::check
