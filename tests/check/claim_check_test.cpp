// The claim check on interchanges built for the purpose: a claim file that follows the guide has
// no finding, one with loops this formatter never writes neither, and each planted fault gives its
// finding, on the segment and element at fault and in the claim it belongs to.
#include "check/claim_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "interchange_fixture.h"

namespace slv837i {
namespace {

using testing::Body;
using testing::Checked;
using testing::CheckText;
using testing::Interchange;

class ClaimCheckTest : public ::testing::Test {
 protected:
  static std::string Describe(const Checked& checked) {
    std::string text;
    for (const check::FindingGroup& group : checked.groups)
      for (const check::Finding& f : group.findings)
        text += std::string(f.kind->code) + " " + f.loop + " " + f.element + " @" + std::to_string(f.segment) + " " +
                f.segmentText + ": " + f.message + "\n";
    return text;
  }

  const check::ClaimChecker checker_;
};

Body TwoClaims() { return testing::Join({testing::Header(), testing::Claim(2, "ACC1"), testing::Claim(3, "ACC2")}); }

TEST_F(ClaimCheckTest, AClaimFileThatFollowsTheGuideHasNoFinding) {
  const Checked checked = CheckText(checker_, Interchange(TwoClaims()));
  EXPECT_EQ(checked.totals.claims, 2);
  EXPECT_EQ(checked.totals.errors + checked.totals.warnings, 0) << Describe(checked);
}

// Loops and segments the formatter never writes: a pay-to plan (2010AC), a patient level (2000C,
// 2010CA), claim notes, contract and condition information, rendering and referring providers,
// another payer's providers (2330C, 2330D), and on the line a note, a drug (2410) and a rendering
// provider (2420C).
TEST_F(ClaimCheckTest, LoopsTheFormatterNeverWritesAreCheckedToo) {
  const Body body = testing::Join({
      testing::Header(),
      {
          "NM1*PE*2*STATE HEALTH PLAN*****PI*SHP01",
          "N3*1 CAPITOL WAY",
          "N4*MADISON*WI*53702",
          "REF*EI*391111112",
          "HL*2*1*22*1",
          "SBR*P********CI",
          "NM1*IL*1*DOE*JOHN****MI*W200",
          "NM1*PR*2*AETNA*****PI*60054",
          "HL*3*2*23*0",
          "PAT*19",
          "NM1*QC*1*DOE*TIMMY",
          "N3*45 ELM ST",
          "N4*MADISON*WI*53704",
          "DMG*D8*20100302*M",
          "CLM*ACC9*200***13:A:1**A*Y*Y",
          "DTP*434*RD8*20261201-20261201",
          "CL1*1*1*01",
          "CN1*02*200",
          "REF*EA*ACC9",
          "NTE*ADD*CHILD SEEN WITH PARENT",
          "CRC*ZZ*Y*AV",
          "HI*ABK:J069",
          "NM1*71*1*JONES*ROBERT****XX*1306849450",
          "NM1*82*1*LEE*ANNA****XX*1982736450",
          "NM1*DN*1*WILLIAMS*GRACE****XX*1356428098",
          "SBR*S*01*GRP77******CI",
          "CAS*PR*1*200",
          "AMT*D*0",
          "OI***Y***Y",
          "NM1*IL*1*DOE*JANE****MI*H300",
          "NM1*PR*2*BLUE CROSS*****PI*00621",
          "NM1*71*1",
          "REF*G2*ATT77",
          "NM1*72*1",
          "REF*G2*OPR77",
          "LX*1",
          "SV2*0250*HC:J2405*200*UN*1",
          "DTP*472*D8*20261201",
          "NTE*TPO*SINGLE DOSE",
          "LIN**N4*00409123401",
          "CTP****2*ML",
          "NM1*82*1*LEE*ANNA****XX*1982736450",
      },
  });
  const Checked checked = CheckText(checker_, Interchange(body));
  EXPECT_EQ(checked.totals.claims, 1);
  EXPECT_EQ(checked.totals.errors + checked.totals.warnings, 0) << Describe(checked);
}

// A fault planted in the claim file: the segment changed (or removed when the replacement is
// empty, or inserted after when insert is set), and the finding expected of it.
struct Fault {
  const char* name;
  const char* prefix;       // the first segment that begins with it
  const char* replacement;  // "" removes it
  bool insert;              // the replacement goes after the segment instead
  const char* code;         // the finding
  const char* loop;
  const char* element;
};

void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class PlantedFaultTest : public ClaimCheckTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(PlantedFaultTest, GivesItsFinding) {
  const Fault& fault = GetParam();
  const Body body = fault.insert ? testing::InsertAfter(TwoClaims(), fault.prefix, fault.replacement)
                                 : testing::Replace(TwoClaims(), fault.prefix, fault.replacement);
  ASSERT_NE(body, TwoClaims()) << "the fault was planted nowhere";
  const Checked checked = CheckText(checker_, Interchange(body));
  const check::Finding* finding = checked.Find(fault.code);
  ASSERT_NE(finding, nullptr) << Describe(checked);
  EXPECT_EQ(finding->loop, fault.loop) << Describe(checked);
  EXPECT_EQ(finding->element, fault.element) << Describe(checked);
  EXPECT_GT(checked.totals.errors, 0);
  EXPECT_FALSE(finding->message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, PlantedFaultTest,
    ::testing::Values(
        // Structure.
        Fault{"NoPlaceForASegment", "REF*EI", "REF*G5*SITE7", true, "SEG-UNEXPECTED", "2010AA", ""},
        Fault{"OutOfOrder", "HI*ABK", "DTP*435*DT*202612010800", true, "SEG-ORDER", "2300", ""},
        Fault{"RequiredSegmentMissing", "CL1*", "", false, "SEG-MISSING", "2300", ""},
        Fault{"TooOften", "REF*EA", "REF*EA*AGAIN", true, "SEG-MAX-USE", "2300", ""},
        Fault{"RequiredLoopMissing", "NM1*PR", "", false, "LOOP-MISSING", "2000B", ""},
        Fault{"LoopTooOften", "DMG*", "NM1*IL*1*DOE*JANE****MI*W1", true, "LOOP-REPEAT", "2010BA", ""},
        Fault{"LoopStartedTwice", "NM1*71", "NM1*71*1*JONES*ROBERT****XX*1306849450", true, "LOOP-REPEAT", "2310A", ""},
        Fault{"LineNumbersSkipped", "LX*2", "LX*5", false, "LX-NUMBER", "2400", "LX01"},
        // Elements.
        Fault{"ElementMissing", "CLM*ACC1", "CLM*ACC1****13:A:1**A*Y*Y", false, "ELE-MISSING", "2300", "CLM02"},
        Fault{"ElementNotUsed", "NM1*85", "NM1*85*2*LAKESIDE HOSPITAL*JOHN****XX*1234567893", false, "ELE-NOT-USED",
              "2010AA", "NM104"},
        Fault{"ElementPastTheSegment", "N3*45", "N3*45 ELM ST*APT 2*X", false, "ELE-EXTRA", "2010BA", "N303"},
        Fault{"ElementTooLong", "CLM*ACC1",
              "CLM*ACC1234567890123456789012345678901234567890*150***13:A:1**A*Y*Y", false, "ELE-TOO-LONG", "2300",
              "CLM01"},
        Fault{"ElementNotADecimal", "CLM*ACC1", "CLM*ACC1*1,50***13:A:1**A*Y*Y", false, "ELE-TYPE", "2300", "CLM02"},
        Fault{"ElementNotACode", "CLM*ACC1", "CLM*ACC1*150***13:A:1**Q*Y*Y", false, "ELE-CODE", "2300", "CLM07"},
        Fault{"ComponentMissing", "CLM*ACC1", "CLM*ACC1*150***:A:1**A*Y*Y", false, "ELE-MISSING", "2300", "CLM05-1"},
        Fault{"PairedElementsApart", "NM1*71", "NM1*71*1*JONES*ROBERT****XX", false, "ELE-CONDITION", "2310A",
              "NM108"},
        Fault{"TrailingBlank", "N3*45", "N3*45 ELM ST ", false, "ELE-SPACES", "2010BA", "N301"},
        Fault{"RepetitionSeparatorInAName", "N3*45", "N3*45]ELM ST", false, "ELE-CHARACTERS", "2010BA", "N301"},
        // External codes, for their form.
        Fault{"RevenueCodeOfThreeDigits", "SV2*0450", "SV2*450*HC:99283*100*UN*1", false, "CODE-FORM", "2400", "SV201"},
        Fault{"DiagnosisWithADot", "HI*ABK", "HI*ABK:I10.9", false, "CODE-FORM", "2300", "HI01-2"},
        // Envelope and HL tree.
        Fault{"HlNumberSkipped", "HL*2*", "HL*4*1*22*0", false, "HL-NUMBER", "", "HL01"},
        Fault{"HlWrongParent", "HL*3*", "HL*3*2*22*0", false, "HL-PARENT", "", "HL02"},
        Fault{"HlAnnouncesAChild", "HL*2*", "HL*2*1*22*1", false, "HL-CHILD", "", "HL04"},
        // Balancing.
        Fault{"LinesDoNotAddUp", "SV2*0250", "SV2*0250*HC:J2405*55*UN*1", false, "BAL-CLAIM", "2300", "CLM02"},
        // Identifiers.
        Fault{"NpiCheckDigit", "NM1*85", "NM1*85*2*LAKESIDE HOSPITAL*****XX*1234567890", false, "ID-NPI", "2010AA",
              "NM109"},
        Fault{"PlaceholderTaxonomy", "PRV*BI", "PRV*BI*PXC*XXXXXXXXXX", false, "ID-TAXONOMY", "2000A", "PRV03"},
        Fault{"ZipOfFourDigits", "N4*MADISON*WI*53704", "N4*MADISON*WI*5370", false, "ID-ZIP", "2010BA", "N403"},
        Fault{"StateMissing", "N4*MADISON*WI*53704", "N4*MADISON**53704", false, "ID-STATE", "2010BA", "N402"},
        Fault{"TaxIdWithAHyphen", "REF*EI", "REF*EI*39-1234567", false, "ID-TAX-ID", "2010AA", "REF02"},
        // Dates.
        Fault{"NoSuchDay", "DTP*472*D8*20261201", "DTP*472*D8*20261131", false, "DATE-INVALID", "2400", "DTP03"},
        Fault{"PeriodBackwards", "DTP*434", "DTP*434*RD8*20261202-20261201", false, "DATE-RANGE", "2300", "DTP03"},
        Fault{"ServiceOutsideThePeriod", "DTP*472*D8*20261202", "DTP*472*D8*20261203", false, "DATE-OUTSIDE-PERIOD",
              "2400", "DTP03"},
        Fault{"BirthAfterTheInterchange", "DMG*", "DMG*D8*20270101*F", false, "DATE-FUTURE", "2010BA", "DMG02"}));

// Envelope faults outside the transaction set's body.
TEST_F(ClaimCheckTest, TrailersCarryTheirHeadersNumbersAndCounts) {
  struct Case {
    std::string from, to, code, element;
  };
  const std::string good = Interchange(TwoClaims());
  const std::vector<Case> cases = {
      {"SE*", "SE*99*", "ENV-COUNT", "SE01"},
      {"*420001~GE", "*420009~GE", "ENV-CONTROL-NUMBER", "SE02"},
      {"GE*1*420001", "GE*2*420001", "ENV-COUNT", "GE01"},
      {"GE*1*420001", "GE*1*420002", "ENV-CONTROL-NUMBER", "GE02"},
      {"IEA*1*000000042", "IEA*1*000000043", "ENV-CONTROL-NUMBER", "IEA02"},
  };
  for (const Case& c : cases) {
    std::string text = good;
    const size_t at = text.rfind(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);
    const Checked checked = CheckText(checker_, text);
    const check::Finding* finding = checked.Find(c.code);
    ASSERT_NE(finding, nullptr) << c.to << "\n" << Describe(checked);
    EXPECT_EQ(finding->element, c.element) << c.to;
  }
}

TEST_F(ClaimCheckTest, AnStControlNumberTwiceInAGroupIsFound) {
  std::string text = Interchange(TwoClaims());
  // A second transaction set with the same control number, inside the same group.
  const size_t ge = text.find("GE*1*");
  const std::string set = text.substr(text.find("ST*837"), ge - text.find("ST*837"));
  text.insert(ge, set);
  text.replace(text.find("GE*1*"), 5, "GE*2*");
  const Checked checked = CheckText(checker_, text);
  ASSERT_NE(checked.Find("ENV-DUPLICATE-ST"), nullptr) << Describe(checked);
  EXPECT_EQ(checked.totals.claims, 4);
}

// Findings belong to the claim whose loops hold them: the claim's account and patient name them;
// a finding of the billing provider belongs to the transaction set.
TEST_F(ClaimCheckTest, FindingsAreGroupedByTheirClaim) {
  Body body = TwoClaims();
  body = testing::Replace(body, "N4*MADISON*WI*53704", "N4*MADISON*WI*5370");  // the first claim's subscriber
  body = testing::Replace(body, "N3*1200", "N3");                                 // the billing provider
  const Checked checked = CheckText(checker_, Interchange(body));
  ASSERT_EQ(checked.groups.size(), 2u) << Describe(checked);
  EXPECT_EQ(checked.groups[0].scope, check::FindingGroup::Scope::kClaim);
  EXPECT_EQ(checked.groups[0].id, "ACC1");
  EXPECT_EQ(checked.groups[0].patient, "DOE, JANE");
  EXPECT_EQ(checked.groups[0].findings.at(0).kind->code, "ID-ZIP");
  EXPECT_EQ(checked.groups[1].scope, check::FindingGroup::Scope::kTransactionSet);
  EXPECT_EQ(checked.groups[1].id, "420001");
  // The billing provider's fault makes every claim of its transaction set one with errors.
  EXPECT_EQ(checked.totals.claimsWithErrors, 2);
  const Checked oneClaim =
      CheckText(checker_, Interchange(testing::Replace(TwoClaims(), "N4*MADISON*WI*53704", "N4*MADISON*WI*5370")));
  EXPECT_EQ(oneClaim.totals.claimsWithErrors, 1);
}

// Prior payers: the payment and the adjustments of a payer come to the claim's charge, each
// adjudicated line's to the line's charge, and the lines' payments to the payer's.
TEST_F(ClaimCheckTest, PriorPayersBalance) {
  // The claim of lines 100 and 50, billed to the secondary payer after payer 60054, with the
  // given 2320 segments before its OI and the given 2430 segments after each line's DTP 472.
  auto secondary = [](const Body& payer, const Body& line1, const Body& line2) {
    Body body = testing::Join({testing::Header(), testing::Claim(2, "ACC1")});
    body = testing::Replace(body, "SBR*P*18", "SBR*S*18*******MA");
    Body loops = {"SBR*P*18*******CI"};
    loops.insert(loops.end(), payer.begin(), payer.end());
    for (const char* segment : {"OI***Y***Y", "NM1*IL*1*DOE*JANE****MI*H1", "NM1*PR*2*AETNA*****PI*60054"})
      loops.push_back(segment);
    auto at = std::find(body.begin(), body.end(), "NM1*71*1*JONES*ROBERT****XX*1306849450");
    body.insert(at + 1, loops.begin(), loops.end());
    at = std::find(body.begin(), body.end(), "DTP*472*D8*20261201");
    body.insert(at + 1, line1.begin(), line1.end());
    at = std::find(body.begin(), body.end(), "DTP*472*D8*20261202");
    body.insert(at + 1, line2.begin(), line2.end());
    return body;
  };
  const Body svd1 = {"SVD*60054*80*HC:99283*0450*1", "CAS*CO*45*20", "DTP*573*D8*20261205"};
  const Body svd2 = {"SVD*60054*40*HC:J2405*0250*1", "CAS*CO*45*10", "DTP*573*D8*20261205"};
  struct Case {
    const char* name;
    Body body;
    std::vector<std::string> codes;
  };
  const std::vector<Case> cases = {
      {"balanced at the claim level", secondary({"CAS*CO*45*30", "AMT*D*120"}, {}, {}), {}},
      {"claim-level adjustments short", secondary({"CAS*CO*45*20", "AMT*D*120"}, {}, {}), {"BAL-PAYER"}},
      {"balanced line by line", secondary({"AMT*D*120"}, svd1, svd2), {}},
      {"a line that does not come to its charge",
       secondary({"CAS*CO*45*5", "AMT*D*120"}, svd1, {"SVD*60054*40*HC:J2405*0250*1", "CAS*CO*45*5", "DTP*573*D8*20261205"}),
       {"BAL-LINE"}},
      {"the lines paid more than the payer", secondary({"AMT*D*110"}, svd1, svd2), {"BAL-PAYER", "BAL-PAID"}},
  };
  for (const Case& c : cases) {
    const Checked checked = CheckText(checker_, Interchange(c.body));
    EXPECT_EQ(checked.Codes(), c.codes) << c.name << "\n" << Describe(checked);
  }
}

// A finding the formatter's own rules give says which host data leads to it.
TEST_F(ClaimCheckTest, FindingsOfTheFormattersRulesSayWhatToChange) {
  Body body = testing::Replace(TwoClaims(), "NM1*85", "NM1*85*1*OKAFOR*SUSAN****XX*1234567893");
  body = testing::Replace(body, "CL1*", "");
  const Checked checked = CheckText(checker_, Interchange(body));
  for (const char* code : {"ELE-CODE", "ELE-NOT-USED", "SEG-MISSING"}) {
    const check::Finding* finding = checked.Find(code);
    ASSERT_NE(finding, nullptr) << code << "\n" << Describe(checked);
    EXPECT_FALSE(finding->cause.empty()) << code;
  }
  EXPECT_EQ(checked.totals.formatterErrors, checked.totals.errors) << Describe(checked);
  // A fault of the host's data is not the formatter's rule.
  const Checked other = CheckText(checker_, Interchange(testing::Replace(TwoClaims(), "HI*ABK", "HI*ABK:I10.9")));
  EXPECT_EQ(other.totals.formatterErrors, 0);
}

// The structural rules alone: what must hold whatever the data (the fuzz targets' oracle).
TEST_F(ClaimCheckTest, TheEnvelopeRulesAloneLeaveTheDataAlone) {
  const check::ClaimChecker envelope(check::kEnvelopeRules);
  EXPECT_EQ(CheckText(envelope, Interchange(testing::Replace(TwoClaims(), "CL1*", ""))).totals.errors, 0);
  std::string text = Interchange(TwoClaims());
  text.replace(text.find("SE*"), 5, "SE*99");
  EXPECT_GT(CheckText(envelope, text).totals.errors, 0);
}

}  // namespace
}  // namespace slv837i
