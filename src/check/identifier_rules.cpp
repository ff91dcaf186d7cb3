// NPIs, taxonomies, ZIP codes and tax identifiers.
#include "check/identifier_rules.h"

#include <string>

#include "check/element_checks.h"
#include "check/loop_walker.h"

namespace slv837i::check {

namespace {

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// A taxonomy code: three digits, six letters or digits, and "X" (such as 207Q00000X). A
// placeholder ("XXXXXXXXXX") fails the first three.
bool IsTaxonomy(std::string_view code) {
  if (code.size() != 10 || code[9] != 'X') return false;
  for (size_t i = 0; i < 9; ++i) {
    const char c = code[i];
    const bool digit = c >= '0' && c <= '9';
    if (i < 3 ? !digit : !(digit || (c >= 'A' && c <= 'Z'))) return false;
  }
  return true;
}

void Report(const FindingKind& kind, const SegmentRule& rule, const FileSegment& segment, int seq,
            std::string_view value, std::string message, Reporter& reporter) {
  Finding finding;
  finding.kind = &kind;
  finding.loop = rule.loop;
  finding.segment = segment.number;
  finding.segmentText = SegmentExcerpt(segment.text);
  finding.element = ElementName(segment.Id(), seq);
  finding.value = std::string(value.substr(0, 40));
  finding.message = std::move(message);
  reporter.Report(std::move(finding));
}

void CheckTaxId(const SegmentRule& rule, const FileSegment& segment, int seq, Reporter& reporter) {
  const std::string_view id = segment.Element(static_cast<size_t>(seq));
  if (id.empty() || (id.size() == 9 && AllDigits(id))) return;
  Report(kTaxId, rule, segment, seq, id,
         "The tax identifier \"" + std::string(id.substr(0, 40)) + "\" is not 9 digits (no hyphen).", reporter);
}

}  // namespace

bool IsValidNpi(std::string_view npi) {
  if (npi.size() != 10 || !AllDigits(npi)) return false;
  // Luhn over "80840" and the first nine digits, from the right: every second digit doubled.
  const std::string digits = "80840" + std::string(npi.substr(0, 9));
  int sum = 0;
  bool doubled = true;
  for (size_t i = digits.size(); i-- > 0; doubled = !doubled) {
    int d = digits[i] - '0';
    if (doubled) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  return (10 - sum % 10) % 10 == npi[9] - '0';
}

void CheckIdentifiers(const SegmentRule& rule, const FileSegment& segment, Reporter& reporter) {
  const std::string_view id = segment.Id();
  if (id == "NM1") {
    const std::string_view qualifier = segment.Element(8), code = segment.Element(9);
    if (qualifier == "XX" && !code.empty() && !IsValidNpi(code))
      Report(kNpi, rule, segment, 9, code,
             "The NPI \"" + std::string(code.substr(0, 40)) +
                 "\" is not a valid NPI: it needs 10 digits ending in the check digit of the first nine.",
             reporter);
    if (qualifier == "24" || qualifier == "34") CheckTaxId(rule, segment, 9, reporter);
  } else if (id == "REF") {
    const std::string_view qualifier = segment.Element(1);
    if (qualifier == "EI" || qualifier == "SY") CheckTaxId(rule, segment, 2, reporter);
  } else if (id == "PRV") {
    const std::string_view code = segment.Element(3);
    if (segment.Element(2) == "PXC" && !code.empty() && !IsTaxonomy(code))
      Report(kTaxonomy, rule, segment, 3, code,
             "\"" + std::string(code.substr(0, 40)) +
                 "\" is not a provider taxonomy code: ten characters, three digits first and \"X\" last, not a "
                 "placeholder.",
             reporter);
  } else if (id == "N4" && segment.Element(4).empty()) {
    // A US address (no country) has its state and a ZIP code of 5 or 9 digits; where the guide
    // asks for the 9 digits, its own pattern says so.
    const std::string_view zip = segment.Element(3);
    const bool patterned = rule.elements.size() > 3 && rule.elements[3].compiledPattern != nullptr;
    if (segment.Element(2).empty())
      Report(kState, rule, segment, 2, "", "A US address needs its state (N402).", reporter);
    if (zip.empty())
      Report(kZip, rule, segment, 3, "", "A US address needs its ZIP code (N403).", reporter);
    else if (!patterned && !((zip.size() == 5 || zip.size() == 9) && AllDigits(zip)))
      Report(kZip, rule, segment, 3, zip,
             "The ZIP code \"" + std::string(zip.substr(0, 40)) + "\" of a US address is not 5 or 9 digits.", reporter);
  }
}

}  // namespace slv837i::check
