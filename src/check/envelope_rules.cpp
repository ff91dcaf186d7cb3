// Envelope nesting, control numbers, counts and the HL tree.
#include "check/envelope_rules.h"

#include "check/element_checks.h"
#include "check/loop_walker.h"

namespace slv837i::check {

namespace {

std::string At(int64_t segment) { return "segment " + std::to_string(segment); }

// The parent level an HL level takes in the 837: a subscriber (22) under a billing provider (20),
// a patient (23) under a subscriber.
std::string_view ParentLevel(std::string_view level) {
  if (level == "22") return "20";
  if (level == "23") return "22";
  return "";
}

int64_t WholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 12) return -1;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

void EnvelopeRules::Report(const FindingKind& kind, const FileSegment& segment, std::string element, std::string value,
                           std::string message) {
  Finding finding;
  finding.kind = &kind;
  finding.segment = segment.number;
  finding.segmentText = SegmentExcerpt(segment.text);
  finding.element = std::move(element);
  finding.value = std::move(value);
  finding.message = std::move(message);
  reporter_.Report(std::move(finding));
}

void EnvelopeRules::CloseLevel(const Level& level) {
  if (level.announcesChildren == level.hasChildren) return;
  Finding finding;
  finding.kind = &kHlChild;
  finding.segment = level.segment;
  finding.segmentText = level.text;
  finding.element = "HL04";
  finding.value = level.announcesChildren ? "1" : "0";
  finding.message = level.announcesChildren
                        ? "HL " + std::to_string(level.number) + " says that child levels follow (HL04 \"1\"), but none does."
                        : "HL " + std::to_string(level.number) + " says that no child level follows (HL04 \"0\"), but one does.";
  reporter_.Report(std::move(finding));
}

void EnvelopeRules::Before(const FileSegment& segment) {
  const std::string_view id = segment.Id();
  auto unreadable = [&](const std::string& why) {
    throw UnreadableInterchange("envelope: " + std::string(id) + " at " + At(segment.number) + " " + why);
  };
  if (id == "ISA") {
    if (isaOpen_) unreadable("opens an interchange inside the interchange of " + At(isaAt_) + " (no IEA before it)");
    isaOpen_ = true;
    isaAt_ = segment.number;
    isa13_ = segment.Element(13);
    groups_ = 0;
    const std::string_view date = segment.Element(9);
    if (date.size() == 6) date_ = "20" + std::string(date);
    return;
  }
  if (!isaOpen_) unreadable("stands outside an interchange (no ISA before it)");
  if (id == "IEA") {
    if (gsOpen_) unreadable("closes the interchange inside the functional group of " + At(gsAt_) + " (no GE before it)");
    if (WholeNumber(segment.Element(1)) != groups_)
      Report(kSegmentCount, segment, "IEA01", std::string(segment.Element(1)),
             "IEA01 counts " + std::string(segment.Element(1)) + " functional groups; the interchange has " +
                 std::to_string(groups_) + ".");
    if (segment.Element(2) != isa13_)
      Report(kControlNumber, segment, "IEA02", std::string(segment.Element(2)),
             "IEA02 \"" + std::string(segment.Element(2)) + "\" is not the interchange control number of its ISA, \"" +
                 isa13_ + "\".");
    isaOpen_ = false;
    return;
  }
  if (id == "TA1" && !gsOpen_) return;
  if (id == "GS") {
    if (gsOpen_) unreadable("opens a functional group inside the group of " + At(gsAt_) + " (no GE before it)");
    gsOpen_ = true;
    gsAt_ = segment.number;
    gs06_ = segment.Element(6);
    ++groups_;
    sets_ = 0;
    setIds_.clear();
    if (segment.Element(4).size() == 8) date_ = segment.Element(4);
    return;
  }
  if (!gsOpen_) unreadable("stands outside a functional group (no GS before it)");
  if (id == "GE") {
    if (stOpen_) unreadable("closes the functional group inside the transaction set of " + At(stAt_) + " (no SE before it)");
    if (WholeNumber(segment.Element(1)) != sets_)
      Report(kSegmentCount, segment, "GE01", std::string(segment.Element(1)),
             "GE01 counts " + std::string(segment.Element(1)) + " transaction sets; the group has " +
                 std::to_string(sets_) + ".");
    if (segment.Element(2) != gs06_)
      Report(kControlNumber, segment, "GE02", std::string(segment.Element(2)),
             "GE02 \"" + std::string(segment.Element(2)) + "\" is not the group control number of its GS, \"" + gs06_ +
                 "\".");
    gsOpen_ = false;
    return;
  }
  if (id == "ST") {
    if (stOpen_) unreadable("opens a transaction set inside the set of " + At(stAt_) + " (no SE before it)");
    stOpen_ = true;
    stAt_ = segment.number;
    st02_ = segment.Element(2);
    segments_ = 1;
    ++sets_;
    levels_.clear();
    nextHl_ = 1;
    if (!setIds_.insert(st02_).second)
      Report(kDuplicateSet, segment, "ST02", st02_,
             "The transaction set control number \"" + st02_ + "\" is used twice in one functional group.");
    return;
  }
  if (!stOpen_) unreadable("stands outside a transaction set (no ST before it)");
  ++segments_;
  if (id == "SE") {
    for (size_t i = levels_.size(); i-- > 0;) CloseLevel(levels_[i]);
    levels_.clear();
    if (WholeNumber(segment.Element(1)) != segments_)
      Report(kSegmentCount, segment, "SE01", std::string(segment.Element(1)),
             "SE01 counts " + std::string(segment.Element(1)) + " segments; the transaction set has " +
                 std::to_string(segments_) + " from its ST to its SE.");
    if (segment.Element(2) != st02_)
      Report(kControlNumber, segment, "SE02", std::string(segment.Element(2)),
             "SE02 \"" + std::string(segment.Element(2)) + "\" is not the control number of its ST, \"" + st02_ + "\".");
    stOpen_ = false;
    return;
  }
  if (id == "HL") {
    // The levels that are not ancestors of this one close before it.
    const std::string_view parent = segment.Element(2);
    while (!levels_.empty() && (parent.empty() || std::to_string(levels_.back().number) != parent)) {
      CloseLevel(levels_.back());
      levels_.pop_back();
    }
  }
}

void EnvelopeRules::After(const FileSegment& segment) {
  if (segment.Id() != "HL" || !stOpen_) return;
  const int64_t number = WholeNumber(segment.Element(1));
  const std::string_view parent = segment.Element(2), level = segment.Element(3);
  if (number != nextHl_)
    Report(kHlNumber, segment, "HL01", std::string(segment.Element(1)),
           "HL01 \"" + std::string(segment.Element(1)) + "\" breaks the numbering of the transaction set's levels, "
           "which runs from 1 in steps of 1 (" + std::to_string(nextHl_) + " expected).");
  nextHl_ = (number > 0 ? number : nextHl_) + 1;
  const std::string_view expectedParent = ParentLevel(level);
  if (parent.empty()) {
    if (!expectedParent.empty())
      Report(kHlParent, segment, "HL02", "",
             "HL level " + std::string(level) + " names no parent; it belongs under a level " +
                 std::string(expectedParent) + ".");
  } else if (levels_.empty()) {
    Report(kHlParent, segment, "HL02", std::string(parent),
           "HL02 \"" + std::string(parent) + "\" names no open level before this one.");
  } else if (levels_.back().level != expectedParent) {
    Report(kHlParent, segment, "HL02", std::string(parent),
           "HL level " + std::string(level) + " has a parent of level " + levels_.back().level +
               (expectedParent.empty() ? "; it takes none." : "; it belongs under a level " + std::string(expectedParent) + "."));
  }
  if (!levels_.empty() && !parent.empty()) levels_.back().hasChildren = true;
  levels_.push_back({number, std::string(level), segment.Element(4) == "1", false, segment.number,
                     SegmentExcerpt(segment.text)});
}

void EnvelopeRules::Finish() {
  const char* open = stOpen_ ? "transaction set (no SE)" : gsOpen_ ? "functional group (no GE)" : isaOpen_ ? "interchange (no IEA)" : nullptr;
  if (open != nullptr) throw UnreadableInterchange("truncated: the file ends inside its " + std::string(open));
}

}  // namespace slv837i::check
