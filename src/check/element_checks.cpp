// A segment's elements checked one by one against their rows of the guide.
#include "check/element_checks.h"

#include <cstdio>
#include <string>

#include "check/loop_walker.h"

namespace slv837i::check {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return !text.empty();
}

int Number(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// A decimal number (R): an optional minus, digits with at most one decimal point. Its length is
// the count of its digits.
bool IsDecimal(std::string_view text, size_t& digits) {
  digits = 0;
  if (text.starts_with('-')) text.remove_prefix(1);
  bool point = false;
  for (char c : text) {
    if (c == '.' && !point) point = true;
    else if (IsDigit(c)) ++digits;
    else return false;
  }
  return digits > 0;
}

// A whole number (N0, N2: the decimal point implied): an optional minus and digits.
bool IsWholeNumber(std::string_view text, size_t& digits) {
  if (text.starts_with('-')) text.remove_prefix(1);
  digits = text.size();
  return AllDigits(text);
}

// HHMM, HHMMSS or HHMMSSd(d).
bool IsTime(std::string_view text) {
  if (!AllDigits(text) || text.size() < 4 || text.size() > 8 || text.size() == 5) return false;
  if (Number(text.substr(0, 2)) > 23 || Number(text.substr(2, 2)) > 59) return false;
  return text.size() < 6 || Number(text.substr(4, 2)) <= 59;
}

std::string Quoted(std::string_view value) {
  constexpr size_t kLongest = 40;
  std::string text = "\"";
  text.append(value.substr(0, kLongest));
  if (value.size() > kLongest) text += "...";
  return text + "\"";
}

bool IsPresent(const FileSegment& segment, int seq) { return !segment.Element(static_cast<size_t>(seq)).empty(); }

}  // namespace

std::string ElementName(std::string_view segmentId, int seq, int component) {
  std::string name(segmentId);
  name += static_cast<char>('0' + seq / 10 % 10);
  name += static_cast<char>('0' + seq % 10);
  if (component != 0) name += "-" + std::to_string(component);
  return name;
}

bool IsCalendarDate(std::string_view text) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  const int year = Number(text.substr(0, 4)), month = Number(text.substr(4, 2)), day = Number(text.substr(6, 2));
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

ElementChecks::ElementChecks(const Delimiters& delimiters, Reporter& reporter)
    : delimiters_(delimiters), reporter_(reporter) {}

void ElementChecks::Report(const FindingKind& kind, const SegmentRule& rule, const FileSegment& segment,
                           std::string element, std::string_view value, std::string message) {
  Finding finding;
  finding.kind = &kind;
  finding.loop = rule.loop;
  finding.segment = segment.number;
  finding.segmentText = SegmentExcerpt(segment.text);
  finding.element = std::move(element);
  finding.value = std::string(value.substr(0, 80));
  finding.message = std::move(message);
  reporter_.Report(std::move(finding));
}

void ElementChecks::Check(const SegmentRule& rule, const FileSegment& segment) {
  inIsa_ = PackedId(rule.row->id) == PackedId("ISA");
  const int defined = static_cast<int>(rule.elements.size()) - 1;
  const int present = static_cast<int>(segment.elements.size()) - 1;
  for (int seq = 1; seq <= present; ++seq) {
    const std::string_view value = segment.Element(seq);
    if (seq > defined || rule.elements[seq].row == nullptr) {
      if (!value.empty())
        Report(kElementExtra, rule, segment, ElementName(rule.row->id, seq), value,
               ElementName(rule.row->id, seq) + " is past the elements the guide defines for " +
                   std::string(rule.row->id) + ".");
      continue;
    }
    CheckElement(rule, segment, rule.elements[seq], seq, value);
  }
  for (int seq = present + 1; seq <= defined; ++seq)
    if (rule.elements[seq].row != nullptr) CheckElement(rule, segment, rule.elements[seq], seq, "");
  CheckConditions(rule, segment);
}

void ElementChecks::CheckElement(const SegmentRule& rule, const FileSegment& segment, const ElementRule& element,
                                 int seq, std::string_view value) {
  const GuideElement& row = *element.row;
  // The element's name is made only for a finding.
  auto name = [&] { return ElementName(rule.row->id, seq); };
  if (value.empty()) {
    if (row.usage == Usage::kRequired)
      Report(kElementMissing, rule, segment, name(), "",
             name() + " (" + std::string(row.name) + ") is required but empty.");
    return;
  }
  if (row.usage == Usage::kNotUsed) {
    Report(kElementNotUsed, rule, segment, name(), value,
           name() + " (" + std::string(row.name) + ") is marked not used here but holds " + Quoted(value) + ".");
    return;
  }
  // A simple element that does not repeat, most of them, is one value.
  if (row.maxRepeat <= 1 && !row.composite) {
    CheckValue(rule, segment, element, seq, 0, value);
    return;
  }
  // An element that may repeat holds its repetitions separated by the repetition separator.
  repetitions_.clear();
  if (row.maxRepeat > 1) {
    for (size_t start = 0;;) {
      const size_t at = value.find(delimiters_.repetition, start);
      repetitions_.push_back(value.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
    if (repetitions_.size() > row.maxRepeat)
      Report(kElementRepeat, rule, segment, name(), value,
             name() + " repeats " + std::to_string(repetitions_.size()) + " times; the guide allows " +
                 std::to_string(row.maxRepeat) + ".");
  } else {
    repetitions_.push_back(value);
  }
  for (std::string_view repetition : repetitions_) {
    if (!row.composite) {
      CheckValue(rule, segment, element, seq, 0, repetition);
      continue;
    }
    components_.clear();
    for (size_t start = 0;;) {
      const size_t at = repetition.find(delimiters_.component, start);
      components_.push_back(repetition.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
      if (at == std::string_view::npos) break;
      start = at + 1;
    }
    const std::vector<std::string_view>& components = components_;
    const int defined = static_cast<int>(element.components.size()) - 1;
    for (int c = 1; c <= std::max<int>(defined, static_cast<int>(components.size())); ++c) {
      const std::string_view part = c <= static_cast<int>(components.size()) ? components[c - 1] : std::string_view();
      auto componentName = [&] { return ElementName(rule.row->id, seq, c); };
      if (c > defined || element.components[c].row == nullptr) {
        if (!part.empty())
          Report(kElementExtra, rule, segment, componentName(), part,
                 componentName() + " is past the components the guide defines for " + name() + ".");
        continue;
      }
      const ElementRule& component = element.components[c];
      const GuideElement& crow = *component.row;
      if (part.empty()) {
        if (crow.usage == Usage::kRequired)
          Report(kElementMissing, rule, segment, componentName(), "",
                 componentName() + " (" + std::string(crow.name) + ") is required but empty.");
        continue;
      }
      if (crow.usage == Usage::kNotUsed) {
        Report(kElementNotUsed, rule, segment, componentName(), part,
               componentName() + " (" + std::string(crow.name) + ") is marked not used here but holds " + Quoted(part) +
                   ".");
        continue;
      }
      CheckValue(rule, segment, component, seq, c, part);
    }
  }
}

void ElementChecks::CheckValue(const SegmentRule& rule, const FileSegment& segment, const ElementRule& element,
                               int seq, int component, std::string_view value) {
  const GuideElement& row = *element.row;
  const auto name = [&] { return ElementName(rule.row->id, seq, component); };
  // Characters: printable ASCII only, and no delimiter (a repetition separator where the element
  // does not repeat). The ISA names the delimiters themselves.
  const bool isa = inIsa_;
  for (char c : value) {
    if (isa) break;
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 || u > 0x7E || c == delimiters_.repetition) {
      Report(kElementCharacters, rule, segment, name(), value,
             name() + " holds a character outside the X12 character set or a delimiter (" +
                 (u >= 0x20 && u <= 0x7E ? "'" + std::string(1, c) + "'" : "byte " + std::to_string(u)) + ").");
      return;
    }
  }
  size_t length = value.size();
  bool form = true;
  const char* expected = "";
  switch (row.type) {
    case ElementType::kAN:
    case ElementType::kID:
      // The interchange header's fixed-width elements are padded with blanks; no other value may
      // be blanks only.
      form = isa || value.find_first_not_of(' ') != std::string_view::npos;
      expected = "a text that is not blanks only";
      // Blanks may lead a text but not trail it.
      if (form && !isa && value.back() == ' ') {
        Report(kElementSpaces, rule, segment, name(), value, name() + " " + Quoted(value) + " ends in a blank.");
        return;
      }
      break;
    case ElementType::kDT:
      form = row.maxLength == 6 ? AllDigits(value) && value.size() == 6 && IsCalendarDate("20" + std::string(value))
                                : IsCalendarDate(value);
      expected = row.maxLength == 6 ? "a date YYMMDD" : "a calendar date CCYYMMDD";
      break;
    case ElementType::kTM:
      form = IsTime(value);
      expected = "a time HHMM or HHMMSS";
      break;
    case ElementType::kR:
      form = IsDecimal(value, length);
      expected = "a decimal number";
      break;
    case ElementType::kN0:
    case ElementType::kN2:
      form = IsWholeNumber(value, length);
      expected = "a whole number";
      break;
  }
  if (!form) {
    Report(kElementType, rule, segment, name(), value, name() + " " + Quoted(value) + " is not " + expected + ".");
    return;
  }
  if (length < row.minLength)
    Report(kElementTooShort, rule, segment, name(), value,
           name() + " " + Quoted(value) + " is shorter than the " + std::to_string(row.minLength) +
               " characters the guide requires.");
  else if (length > row.maxLength)
    Report(kElementTooLong, rule, segment, name(), value,
           name() + " is " + std::to_string(length) + " characters long; the guide allows at most " +
               std::to_string(row.maxLength) + ".");
  if (element.codes != nullptr && !element.codes->Has(value))
    Report(kElementCode, rule, segment, name(), value,
           name() + " " + Quoted(value) + " is not one of the codes the guide allows here (" + element.codes->Sample() +
               ").");
  if (element.compiledPattern != nullptr &&
      !std::regex_match(value.begin(), value.end(), *element.compiledPattern))
    Report(kElementCode, rule, segment, name(), value,
           name() + " " + Quoted(value) + " does not have the form the guide requires here (" +
               std::string(element.pattern) + ").");
}

void ElementChecks::CheckConditions(const SegmentRule& rule, const FileSegment& segment) {
  for (const Condition& condition : rule.conditions) {
    int count = 0;
    for (int seq : condition.seqs) count += IsPresent(segment, seq);
    const bool firstPresent = IsPresent(segment, condition.seqs.front());
    const int others = count - (firstPresent ? 1 : 0);
    const int n = static_cast<int>(condition.seqs.size());
    bool broken = false;
    switch (condition.kind) {
      case 'P': broken = count != 0 && count != n; break;
      case 'R': broken = count == 0; break;
      case 'E': broken = count > 1; break;
      case 'C': broken = firstPresent && others != n - 1; break;
      case 'L': broken = firstPresent && others == 0; break;
    }
    if (!broken) continue;
    std::string names;
    for (size_t i = 0; i < condition.seqs.size(); ++i)
      names += (i == 0 ? "" : i + 1 == condition.seqs.size() ? " and " : ", ") +
               ElementName(rule.row->id, condition.seqs[i]);
    const std::string first = ElementName(rule.row->id, condition.seqs.front());
    std::string message;
    switch (condition.kind) {
      case 'P': message = names + " go together: either all or none of them."; break;
      case 'R': message = "At least one of " + names + " is required."; break;
      case 'E': message = "Only one of " + names + " may be present."; break;
      case 'C': message = "With " + first + " present, all of " + names + " are required."; break;
      case 'L': message = "With " + first + " present, one of the others of " + names + " is required."; break;
    }
    Report(kCondition, rule, segment, first, condition.text, message);
  }
}

}  // namespace slv837i::check
