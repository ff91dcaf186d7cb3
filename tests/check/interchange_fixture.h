// Small 837 Institutional interchanges for the claim check's tests: a claim file that follows the
// guide, built segment by segment with its envelope counted, and ways to change one segment of it
// to plant a fault.
#pragma once

#include <string>
#include <vector>

#include "check/claim_check.h"

namespace slv837i::testing {

// The transaction set's segments from BHT to the last before SE.
using Body = std::vector<std::string>;

// An interchange of one functional group with one transaction set of body: ISA, GS, ST, body, SE,
// GE, IEA, with their control numbers and counts right, segments ending in "~".
inline std::string Interchange(const Body& body, const std::string& date = "20261231") {
  std::string text = "ISA*00*          *00*          *ZZ*SUBMIT1        *ZZ*133052274      *" + date.substr(2) +
                     "*0930*]*00501*000000042*0*P*:~";
  text += "GS*HC*SUBMIT1*133052274*" + date + "*0930*420001*X*005010X223A2~";
  text += "ST*837*420001*005010X223A2~";
  for (const std::string& segment : body) text += segment + "~";
  text += "SE*" + std::to_string(body.size() + 2) + "*420001~";
  text += "GE*1*420001~IEA*1*000000042~";
  return text;
}

// The envelope's header and the billing provider (1000A to 2010AA).
inline Body Header() {
  return {
      "BHT*0019*00*1*20261231*0930*CH",
      "NM1*41*2*LAKESIDE BILLING*****46*SUBMIT1",
      "PER*IC*MARY SMITH*TE*6085551210",
      "NM1*40*2*WEBMD*****46*133052274",
      "HL*1**20*1",
      "PRV*BI*PXC*282N00000X",
      "NM1*85*2*LAKESIDE HOSPITAL*****XX*1234567893",
      "N3*1200 SHORE DRIVE",
      "N4*MADISON*WI*537031234",
      "REF*EI*391234567",
  };
}

// One claim of a subscriber who is the patient: HL numbered hl, two lines of 100 and 50.
inline Body Claim(int hl, const std::string& account) {
  return {
      "HL*" + std::to_string(hl) + "*1*22*0",
      "SBR*P*18*******MA",
      "NM1*IL*1*DOE*JANE****MI*W100" + std::to_string(hl),
      "N3*45 ELM ST",
      "N4*MADISON*WI*53704",
      "DMG*D8*19560412*F",
      "NM1*PR*2*MEDICARE*****PI*04402",
      "CLM*" + account + "*150***13:A:1**A*Y*Y",
      "DTP*434*RD8*20261201-20261202",
      "CL1*1*1*01",
      "REF*EA*" + account,
      "HI*ABK:I10",
      "NM1*71*1*JONES*ROBERT****XX*1306849450",
      "LX*1",
      "SV2*0450*HC:99283*100*UN*1",
      "DTP*472*D8*20261201",
      "LX*2",
      "SV2*0250*HC:J2405*50*UN*1",
      "DTP*472*D8*20261202",
  };
}

inline Body Join(std::vector<Body> parts) {
  Body all;
  for (const Body& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The first segment of body that begins with prefix, replaced by replacement ("" removes it).
inline Body Replace(Body body, const std::string& prefix, const std::string& replacement) {
  for (size_t i = 0; i < body.size(); ++i) {
    if (body[i].rfind(prefix, 0) != 0) continue;
    if (replacement.empty()) body.erase(body.begin() + static_cast<long>(i));
    else body[i] = replacement;
    return body;
  }
  return body;
}

// Segment inserted after the first segment of body that begins with prefix.
inline Body InsertAfter(Body body, const std::string& prefix, const std::string& segment) {
  for (size_t i = 0; i < body.size(); ++i)
    if (body[i].rfind(prefix, 0) == 0) {
      body.insert(body.begin() + static_cast<long>(i) + 1, segment);
      return body;
    }
  return body;
}

// The findings of a check of text, groups kept in order.
struct Checked {
  check::CheckTotals totals;
  std::vector<check::FindingGroup> groups;

  // Every finding's code, in order.
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const check::FindingGroup& group : groups)
      for (const check::Finding& finding : group.findings) codes.emplace_back(finding.kind->code);
    return codes;
  }
  const check::Finding* Find(const std::string& code) const {
    for (const check::FindingGroup& group : groups)
      for (const check::Finding& finding : group.findings)
        if (finding.kind->code == code) return &finding;
    return nullptr;
  }
};

inline Checked CheckText(const check::ClaimChecker& checker, const std::string& text) {
  Checked checked;
  checked.totals = checker.Check(check::MemorySource(text),
                                 [&](const check::FindingGroup& group) { checked.groups.push_back(group); });
  return checked;
}

}  // namespace slv837i::testing
