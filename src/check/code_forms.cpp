// The forms of external codes, and where each form applies.
#include "check/code_forms.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "check/element_checks.h"
#include "check/loop_walker.h"

namespace slv837i::check {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAlnum(char c) { return IsDigit(c) || IsUpper(c); }

bool Digits(std::string_view text, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}
bool Alnums(std::string_view text, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i)
    if (!IsAlnum(text[i])) return false;
  return true;
}

// ICD-10-CM: a letter, a digit, then one to five letters or digits (no dot).
bool Icd10Diagnosis(std::string_view c) {
  return c.size() >= 3 && c.size() <= 7 && IsUpper(c[0]) && IsDigit(c[1]) && Alnums(c, 2, c.size());
}
// ICD-9-CM: three to five digits, V and two to four digits, or E and three to four digits.
bool Icd9Diagnosis(std::string_view c) {
  if (!c.empty() && c[0] == 'V') return c.size() >= 3 && c.size() <= 5 && Digits(c, 1, c.size());
  if (!c.empty() && c[0] == 'E') return c.size() >= 4 && c.size() <= 5 && Digits(c, 1, c.size());
  return c.size() >= 3 && c.size() <= 5 && Digits(c, 0, c.size());
}
// ICD-10-PCS: seven letters or digits, without I and O.
bool Icd10Procedure(std::string_view c) {
  return c.size() == 7 && Alnums(c, 0, 7) && c.find_first_of("IO") == std::string_view::npos;
}
// ICD-9-CM procedures: two to four digits.
bool Icd9Procedure(std::string_view c) { return c.size() >= 2 && c.size() <= 4 && Digits(c, 0, c.size()); }
// HCPCS and CPT: a letter or digit, three digits, a letter or digit.
bool Hcpcs(std::string_view c) { return c.size() == 5 && IsAlnum(c[0]) && Digits(c, 1, 4) && IsAlnum(c[4]); }
bool TwoCharacters(std::string_view c) { return c.size() == 2 && Alnums(c, 0, 2); }
bool FourDigits(std::string_view c) { return c.size() == 4 && Digits(c, 0, 4); }
bool TwoDigits(std::string_view c) { return c.size() == 2 && Digits(c, 0, 2); }
bool OneDigit(std::string_view c) { return c.size() == 1 && IsDigit(c[0]); }
bool OneCharacter(std::string_view c) { return c.size() == 1 && IsAlnum(c[0]); }
// Claim adjustment reason codes: one to three letters or digits.
bool AdjustmentReason(std::string_view c) { return !c.empty() && c.size() <= 3 && Alnums(c, 0, c.size()); }
// National drug codes in the 5-4-2 form: eleven digits.
bool Ndc(std::string_view c) { return c.size() == 11 && Digits(c, 0, 11); }
// Diagnosis-related groups: three or four digits.
bool Drg(std::string_view c) { return (c.size() == 3 || c.size() == 4) && Digits(c, 0, c.size()); }

struct Form {
  bool (*matches)(std::string_view);
  const char* description;
};

constexpr Form kIcd10Cm{Icd10Diagnosis, "an ICD-10-CM code: a letter, a digit, then 1 to 5 letters or digits, no dot"};
constexpr Form kIcd9Cm{Icd9Diagnosis, "an ICD-9-CM code: 3 to 5 digits, or V or E and digits, no dot"};
constexpr Form kIcd10Pcs{Icd10Procedure, "an ICD-10-PCS code: 7 letters or digits"};
constexpr Form kIcd9Procedure{Icd9Procedure, "an ICD-9-CM procedure code: 2 to 4 digits"};
constexpr Form kHcpcs{Hcpcs, "a HCPCS or CPT code: 5 characters, a letter or digit, 3 digits, a letter or digit"};
constexpr Form kModifier{TwoCharacters, "a procedure modifier: 2 letters or digits"};
constexpr Form kRevenue{FourDigits, "a revenue code: 4 digits"};
constexpr Form kUbCode{TwoCharacters, "a code of 2 letters or digits"};
constexpr Form kReason{AdjustmentReason, "a claim adjustment reason code: 1 to 3 letters or digits"};
constexpr Form kNdc{Ndc, "a national drug code of 11 digits"};
constexpr Form kFacilityType{TwoDigits, "a facility type code: 2 digits"};
constexpr Form kAdmissionType{OneDigit, "an admission type code: 1 digit"};
constexpr Form kAdmissionSource{OneCharacter, "an admission source code: 1 letter or digit"};
constexpr Form kPatientStatus{TwoDigits, "a patient status code: 2 digits"};
constexpr Form kDrgForm{Drg, "a diagnosis-related group: 3 or 4 digits"};

// Where codes of an external set stand: segment, element, component (0: a simple element), and
// the qualifier that says which set they are of (qualifierComponent of the same element, or
// element qualifierSeq; "" for none).
struct Site {
  std::string_view segment;
  int seq;
  int component;
  int qualifierSeq;        // 0: no qualifier
  int qualifierComponent;  // of the qualifier element
  std::string_view qualifier;
  const Form* form;
};

constexpr int kAnyHi = -1;  // every element of an HI segment

constexpr Site kSites[] = {
    // Code lists of the claim (HI): the qualifier is component 1 of each composite.
    {"HI", kAnyHi, 2, 0, 1, "ABK", &kIcd10Cm},  {"HI", kAnyHi, 2, 0, 1, "ABF", &kIcd10Cm},
    {"HI", kAnyHi, 2, 0, 1, "ABJ", &kIcd10Cm},  {"HI", kAnyHi, 2, 0, 1, "APR", &kIcd10Cm},
    {"HI", kAnyHi, 2, 0, 1, "ABN", &kIcd10Cm},  {"HI", kAnyHi, 2, 0, 1, "BK", &kIcd9Cm},
    {"HI", kAnyHi, 2, 0, 1, "BF", &kIcd9Cm},    {"HI", kAnyHi, 2, 0, 1, "BJ", &kIcd9Cm},
    {"HI", kAnyHi, 2, 0, 1, "PR", &kIcd9Cm},    {"HI", kAnyHi, 2, 0, 1, "BN", &kIcd9Cm},
    {"HI", kAnyHi, 2, 0, 1, "BBR", &kIcd10Pcs}, {"HI", kAnyHi, 2, 0, 1, "BBQ", &kIcd10Pcs},
    {"HI", kAnyHi, 2, 0, 1, "BR", &kIcd9Procedure}, {"HI", kAnyHi, 2, 0, 1, "BQ", &kIcd9Procedure},
    {"HI", kAnyHi, 2, 0, 1, "BH", &kUbCode},    {"HI", kAnyHi, 2, 0, 1, "BE", &kUbCode},
    {"HI", kAnyHi, 2, 0, 1, "BG", &kUbCode},    {"HI", kAnyHi, 2, 0, 1, "BI", &kUbCode},
    {"HI", kAnyHi, 2, 0, 1, "DR", &kDrgForm},
    // The claim, its institutional codes and its lines.
    {"CLM", 5, 1, 0, 0, "", &kFacilityType},
    {"CL1", 1, 0, 0, 0, "", &kAdmissionType},
    {"CL1", 2, 0, 0, 0, "", &kAdmissionSource},
    {"CL1", 3, 0, 0, 0, "", &kPatientStatus},
    {"SV2", 1, 0, 0, 0, "", &kRevenue},
    {"SV2", 2, 2, 0, 1, "HC", &kHcpcs},
    {"SV2", 2, 3, 0, 1, "HC", &kModifier},      {"SV2", 2, 4, 0, 1, "HC", &kModifier},
    {"SV2", 2, 5, 0, 1, "HC", &kModifier},      {"SV2", 2, 6, 0, 1, "HC", &kModifier},
    {"SVD", 3, 2, 0, 1, "HC", &kHcpcs},
    {"SVD", 3, 3, 0, 1, "HC", &kModifier},      {"SVD", 3, 4, 0, 1, "HC", &kModifier},
    {"SVD", 3, 5, 0, 1, "HC", &kModifier},      {"SVD", 3, 6, 0, 1, "HC", &kModifier},
    {"SVD", 4, 0, 0, 0, "", &kRevenue},
    {"LIN", 3, 0, 2, 0, "N4", &kNdc},
    // Adjustment reasons: every second element of the triplets.
    {"CAS", 2, 0, 0, 0, "", &kReason},  {"CAS", 5, 0, 0, 0, "", &kReason},  {"CAS", 8, 0, 0, 0, "", &kReason},
    {"CAS", 11, 0, 0, 0, "", &kReason}, {"CAS", 14, 0, 0, 0, "", &kReason}, {"CAS", 17, 0, 0, 0, "", &kReason},
};

// The sites' segment identifiers as numbers, to find a segment's sites quickly.
constexpr auto kSiteIds = [] {
  std::array<uint32_t, std::size(kSites)> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = PackedId(kSites[i].segment);
  return ids;
}();

std::string_view Component(std::string_view element, int component, char separator) {
  for (int i = 1; i < component; ++i) {
    const size_t at = element.find(separator);
    if (at == std::string_view::npos) return {};
    element.remove_prefix(at + 1);
  }
  return element.substr(0, element.find(separator));
}

void CheckSite(const Site& site, int seq, const SegmentRule& rule, const FileSegment& segment,
               const Delimiters& delimiters, Reporter& reporter) {
  const std::string_view element = segment.Element(static_cast<size_t>(seq));
  if (element.empty()) return;
  if (!site.qualifier.empty()) {
    const std::string_view qualifierElement =
        site.qualifierSeq == 0 ? element : segment.Element(static_cast<size_t>(site.qualifierSeq));
    const std::string_view qualifier =
        site.qualifierComponent == 0 ? qualifierElement
                                     : Component(qualifierElement, site.qualifierComponent, delimiters.component);
    if (qualifier != site.qualifier) return;
  }
  const std::string_view code = site.component == 0 ? element : Component(element, site.component, delimiters.component);
  if (code.empty() || site.form->matches(code)) return;
  Finding finding;
  finding.kind = &kCodeForm;
  finding.loop = rule.loop;
  finding.segment = segment.number;
  finding.segmentText = SegmentExcerpt(segment.text);
  finding.element = ElementName(segment.Id(), seq, site.component);
  finding.value = std::string(code.substr(0, 40));
  finding.message = finding.element + " \"" + finding.value + "\" is not " + site.form->description + ".";
  // A code list's value names its qualifier too: the qualifier says which code set it is of.
  if (site.seq == kAnyHi) finding.value = std::string(site.qualifier) + ":" + finding.value;
  reporter.Report(std::move(finding));
}

// The segments that have sites, each once.
constexpr auto kSegmentsWithSites = [] {
  std::array<uint32_t, std::size(kSites)> ids{};
  size_t n = 0;
  for (uint32_t id : kSiteIds) {
    bool known = false;
    for (size_t i = 0; i < n; ++i) known = known || ids[i] == id;
    if (!known) ids[n++] = id;
  }
  return std::pair{ids, n};
}();

bool HasSites(uint32_t id) {
  for (size_t i = 0; i < kSegmentsWithSites.second; ++i)
    if (kSegmentsWithSites.first[i] == id) return true;
  return false;
}

}  // namespace

void CheckCodeForms(const SegmentRule& rule, const FileSegment& segment, const Delimiters& delimiters,
                    Reporter& reporter) {
  const uint32_t id = PackedId(segment.Id());
  if (!HasSites(id)) return;
  if (id == PackedId("HI")) {
    // Each composite's qualifier says which set its code is of.
    for (int seq = 1; seq < static_cast<int>(segment.elements.size()); ++seq) {
      const std::string_view qualifier = Component(segment.Element(static_cast<size_t>(seq)), 1, delimiters.component);
      for (size_t i = 0; i < std::size(kSites); ++i)
        if (kSiteIds[i] == id && kSites[i].qualifier == qualifier) {
          CheckSite(kSites[i], seq, rule, segment, delimiters, reporter);
          break;
        }
    }
    return;
  }
  for (size_t i = 0; i < std::size(kSites); ++i)
    if (kSiteIds[i] == id) CheckSite(kSites[i], kSites[i].seq, rule, segment, delimiters, reporter);
}

}  // namespace slv837i::check
