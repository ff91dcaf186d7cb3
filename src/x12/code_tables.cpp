// The code tables and their lookups.
#include "x12/code_tables.h"

#include <algorithm>

namespace slv837i {

namespace {

// Exact, case-sensitive lookup; fallback when the code is not in the table.
std::string Lookup(std::span<const CodePair> table, std::string_view code, std::string_view fallback) {
  for (const CodePair& pair : table)
    if (pair.from == code) return std::string(pair.to);
  return std::string(fallback);
}

constexpr CodePair kClaimFilingIndicators[] = {
    {"PPO", "12"}, {"BCS", "BL"}, {"CHA", "CH"}, {"CHS", "CH"}, {"CI", "CI"},  {"FBL", "ZZ"}, {"GHP", "ZZ"},
    {"HMO", "HM"}, {"MCA", "MC"}, {"MCR", "MB"}, {"OTH", "ZZ"}, {"WCI", "WC"},
};

constexpr CodePair kPayerRefQualifiers[] = {
    {"BCS", "1B"}, {"PPO", "B3"}, {"CHA", "1H"}, {"CHS", "1H"}, {"CI", "G2"},
    {"MCA", "G2"}, {"MCR", "1C"}, {"HMO", "BQ"}, {"OTH", "G2"},
};

// The relationship rules, tested in this order; every rule that matches overwrites the result, so
// the last match wins.
struct RelationshipRule {
  bool (*matches)(std::string_view code);
  std::string_view result;
};

template <size_t N>
constexpr bool OneOf(std::string_view code, const std::string_view (&codes)[N]) {
  return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

constexpr std::string_view kSpouse[] = {"HUS", "WIF"};
// The children's codes, searched as one text: any part of it matches ("SON", "GC", but also "S").
constexpr std::string_view kChildCodes = "~SON~DAU~CNR~EMM~FOS~GC~AC~";

constexpr RelationshipRule kRelationshipRules[] = {
    {[](std::string_view c) { return OneOf(c, kSpouse); }, "01"},
    {[](std::string_view c) { return c == "STP"; }, "17"},
    {[](std::string_view c) { return c == "SLF"; }, "18"},
    {[](std::string_view c) { return kChildCodes.find(c) != std::string_view::npos; }, "19"},
    {[](std::string_view c) { return c == "MTH"; }, "32"},
    {[](std::string_view c) { return c == "FTH"; }, "33"},
    {[](std::string_view c) { return c == "EE"; }, "20"},
    {[](std::string_view c) { return c == "SO"; }, "29"},
    {[](std::string_view c) { return c == "OD"; }, "39"},
    {[](std::string_view c) { return c == "CD"; }, "40"},
    {[](std::string_view c) { return c == "LP"; }, "53"},
    {[](std::string_view c) { return c.empty(); }, "21"},
    {[](std::string_view c) { return c == "OTH"; }, "G8"},
};

constexpr std::string_view kPatientCodes[] = {"01", "19", "20", "21", "39", "40", "G8"};
constexpr std::string_view kOtherSubscriberCodes[] = {"01", "18", "19", "20", "21", "39", "40", "53", "G8"};

std::string KeepIfListed(std::string code, std::span<const std::string_view> listed) {
  return std::find(listed.begin(), listed.end(), code) != listed.end() ? code : "21";
}

}  // namespace

namespace {

// Whether text holds token at position at.
bool HoldsAt(std::string_view text, size_t at, std::string_view token) {
  if (text.size() - at < token.size()) return false;
  for (size_t k = 0; k < token.size(); ++k)
    if (text[at + k] != token[k]) return false;
  return true;
}

}  // namespace

std::string CodeOfFirstToken(std::span<const TokenCode> table, std::string_view text) {
  // The tokens start with "~": where the text has one is found once, and a token starting with it
  // is compared only there. Any other token, or a text with very many "~", is searched for.
  constexpr size_t kMostMarks = 64;
  size_t marks[kMostMarks];
  size_t markCount = 0;
  bool tooMany = false;
  for (size_t at = text.find('~'); at != std::string_view::npos && !tooMany; at = text.find('~', at + 1)) {
    if (markCount == kMostMarks) tooMany = true;
    else marks[markCount++] = at;
  }
  for (const TokenCode& entry : table) {
    const std::string_view token = entry.token;
    bool found;
    if (tooMany || !token.starts_with('~')) {
      found = text.find(token) != std::string_view::npos;
    } else {
      found = false;
      for (size_t i = 0; i < markCount && !found; ++i) found = HoldsAt(text, marks[i], token);
    }
    if (found) return std::string(entry.code);
  }
  return "";
}

std::string ClaimFilingIndicator(std::string_view insuranceType) {
  return Lookup(kClaimFilingIndicators, insuranceType, "ZZ");
}

std::string PayerRefQualifier(std::string_view insuranceType) { return Lookup(kPayerRefQualifiers, insuranceType, ""); }

std::string RelationshipCode(std::string_view relationship) {
  std::string_view result = "21";  // no rule matched
  for (const RelationshipRule& rule : kRelationshipRules)
    if (rule.matches(relationship)) result = rule.result;
  return std::string(result);
}

std::string PatientRelationshipCode(std::string_view relationship) {
  return KeepIfListed(RelationshipCode(relationship), kPatientCodes);
}

std::string OtherSubscriberRelationshipCode(std::string_view relationship) {
  return KeepIfListed(RelationshipCode(relationship), kOtherSubscriberCodes);
}

}  // namespace slv837i
