// The satellite records of a charge group through FormatRecord: the corrections applied after
// their parsers (NPI overrides, names without middle name and suffix), the facility rule of the
// calculation preference, the other-insurance slots, the followed marker, the custom-form list,
// and the emptying of the group by the next charge.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "component/format_run.h"
#include "support/record_builder.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::BuildCharge;
using testing::BuildRecord;
using testing::ReadFile;
using testing::RecordKey;
using testing::TempFolder;

// A run with its output named and the top-level records a charge needs in force: a practice,
// a submitter, a billing provider, an insurance, a patient and a subscriber, made the claim's own by
// a first charge group, so that the records a test sends next are the only ones received.
class HostRun {
 public:
  HostRun() {
    format.run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0});
    format.HereIsAMessage("1", folder.Path());
    format.HereIsAMessage("2", "CLAIMS.837");
    first = Send("1000", BuildRecord("1000", 21, {{1, "P0001"}, {2, "LAKESIDE MEDICAL CENTER"}}));
    for (const auto& [type, count] : {std::pair{"1050", 30}, {"2000", 33}, {"3000", 33}, {"4000", 50}, {"5000", 65}})
      Send(type, BuildRecord(type, count, {{1, "X1"}}));
    Send("6000", BuildCharge(150, {{1, "1"}, {25, "11"}, {53, "12/01/2026"}, {63, "0450"}}));
    Send("6990", BuildRecord("6990", 1));
    format.run.diag.gMsgArray.ClearMessageArray();
  }

  int16_t Send(const std::string& type, const std::string& sRec) { return format.FormatRecord(RecordKey(type), sRec); }
  // A charge with a service date, so that its diagnosis code set can be chosen.
  int16_t SendCharge(const std::string& placeOfService = "11", const std::string& revenueCode = "0450") {
    return Send("6000", BuildCharge(150, {{1, "1"}, {25, placeOfService}, {53, "12/01/2026"}, {63, revenueCode}}));
  }

  ChargeGroup& Group() { return *format.run.g_ThisGroup; }
  std::string Message(int32_t i) { return format.GetAMessage(i); }
  // The log so far (closed to flush it, then reopened for appending).
  std::string Log() {
    format.run.diag.log.Close();
    std::string text = ReadFile(format.LogFileName());
    format.run.diag.log.Open(format.LogFileName());
    return text;
  }
  int Count(const std::string& text) {
    std::string log = Log();
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }

  TempFolder folder;
  FormatRun format;
  int16_t first = -1;
};

TEST(SatelliteDispatch, TheRunStartsWithAPracticeAndACharge) {
  HostRun host;
  EXPECT_EQ(host.first, 0);
  EXPECT_EQ(host.SendCharge(), 0);
  EXPECT_EQ(host.Message(1), "END");
  EXPECT_EQ(host.Group().charge.sPOSCode(), "11");
}

// A type is known only as its exact four characters: shorter, longer or near types are logged as
// unknown and accepted, and a known type after them is still dispatched.
TEST(SatelliteDispatch, OnlyExactKnownTypesAreDispatched) {
  HostRun host;
  for (const char* type : {"600", "60000", "6001", "6 00", "0999", "9999"})
    EXPECT_EQ(host.Send(type, std::string(type) + "//X"), 0) << "type '" << type << "'";
  EXPECT_EQ(host.Count("FormatRecord() - Didn't know the case type\n"), 6);
  EXPECT_EQ(host.SendCharge(), 0);
  EXPECT_EQ(host.Group().charge.sPOSCode(), "11");
  EXPECT_EQ(host.Count("FormatRecord() - Didn't know the case type\n"), 6);
}

// The servicing provider loses its NPI when its own grid value 04 or the practice grid value 08
// of the insurance says "Override NPI with legacy": the insurance just received, else the one in
// force for the open claim.
TEST(SatelliteDispatch, ServicingProviderNPIOverride) {
  struct Case {
    std::string grid04;
    std::optional<std::string> thisInsurance;  // practice grid value 08 of a received 3000
    std::optional<std::string> lastInsurance;  // that of the insurance in force for the claim
    bool npiKept;
  };
  const Case cases[] = {
      {"N", std::nullopt, std::nullopt, true}, {"Y", std::nullopt, std::nullopt, false},
      {"YES", std::nullopt, std::nullopt, false}, {"y", std::nullopt, std::nullopt, false},
      {"", std::nullopt, std::nullopt, true},  {"N", "Y", std::nullopt, false},
      {"N", "N", std::nullopt, true},          {"N", std::nullopt, "Y", false},
      {"N", std::nullopt, "YES", false},       {"N", std::nullopt, "N", true},
      {"N", "N", "Y", true},                   {"N", "Y", "N", false},
      {"Y", "N", "N", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("grid 04 \"" + c.grid04 + "\", this insurance " + c.thisInsurance.value_or("none") +
                 ", last insurance " + c.lastInsurance.value_or("none"));
    HostRun host;
    if (c.lastInsurance) {
      InsuranceRec& last = host.format.run.LastTop.insurance;
      last.sRecType() = "3000";
      last.sPraGrid08() = *c.lastInsurance;
    }
    if (c.thisInsurance) {
      ASSERT_EQ(host.Send("3000", BuildRecord("3000", 68, {{1, "INS1"}, {2, "PAYER1"}, {50, *c.thisInsurance}})), 0);
    }
    ASSERT_EQ(host.SendCharge(), 0);
    ASSERT_EQ(host.Send("6100", BuildRecord("6100", 36, {{1, "S1"}, {30, c.grid04}, {34, "1234567893"}})), 0);
    const SProviderRec& provider = host.Group().sProvider;
    EXPECT_EQ(provider.sProviderId(), "S1");
    EXPECT_EQ(provider.sNPI(), c.npiKept ? "1234567893" : "");
  }
}

// The other provider, the referral and the other referral keep no middle name or suffix, and
// their grid value 02 ("Override NPI with legacy") drops their NPI.
struct PersonRecord {
  std::string type;
  int count;
  int gate;
  int grid02;
  int npi;
};
const PersonRecord kPersons[] = {{"6110", 42, 39, 34, 41}, {"6120", 40, 37, 32, 39}, {"6130", 42, 39, 34, 41}};

std::vector<std::string> PersonSlots(HostRun& host, const std::string& type) {
  ChargeGroup& group = host.Group();
  if (type == "6110") return {group.oProvider.slot.begin(), group.oProvider.slot.end()};
  if (type == "6120") return {group.referral.slot.begin(), group.referral.slot.end()};
  return {group.oReferral.slot.begin(), group.oReferral.slot.end()};
}

TEST(SatelliteDispatch, OtherPersonsLoseMiddleNameSuffixAndOverriddenNPI) {
  struct Case {
    std::string grid02;
    bool npiKept;
  };
  const Case cases[] = {{"N", true}, {"Y", false}, {"YES", false}, {"y", false}, {"", true}};
  for (const PersonRecord& person : kPersons) {
    for (const Case& c : cases) {
      SCOPED_TRACE(person.type + " grid 02 \"" + c.grid02 + "\"");
      HostRun host;
      ASSERT_EQ(host.SendCharge(), 0);
      ASSERT_EQ(host.Send(person.type, BuildRecord(person.type, person.count,
                                                   {{1, "PR1"}, {3, "ANN"}, {4, "SMITH"}, {5, "Q"}, {6, "JR"},
                                                    {person.gate, "1"}, {person.grid02, c.grid02},
                                                    {person.npi, "1234567893"}})),
                0);
      std::vector<std::string> slots = PersonSlots(host, person.type);
      EXPECT_EQ(slots[0], person.type);
      EXPECT_EQ(slots[3], "ANN");
      EXPECT_EQ(slots[4], "SMITH");
      EXPECT_EQ(slots[5], "");
      EXPECT_EQ(slots[6], "");
      EXPECT_EQ(slots[person.npi], c.npiKept ? "1234567893" : "");
    }
  }
}

// The servicing provider keeps its middle name and suffix.
TEST(SatelliteDispatch, TheServicingProviderKeepsMiddleNameAndSuffix) {
  HostRun host;
  ASSERT_EQ(host.SendCharge(), 0);
  ASSERT_EQ(host.Send("6100", BuildRecord("6100", 32, {{5, "Q"}, {6, "JR"}})), 0);
  EXPECT_EQ(host.Group().sProvider.sMiddleName(), "Q");
  EXPECT_EQ(host.Group().sProvider.sSuffix(), "JR");
}

TEST(SatelliteDispatch, AClosedGateLeavesThePersonEmpty) {
  for (const PersonRecord& person : kPersons) {
    SCOPED_TRACE(person.type);
    HostRun host;
    ASSERT_EQ(host.SendCharge(), 0);
    EXPECT_EQ(host.Send(person.type, BuildRecord(person.type, person.count,
                                                 {{1, "PR1"}, {5, "Q"}, {person.gate, "0"}, {person.npi, "1234567893"}})),
              0);
    EXPECT_EQ(host.Message(1), "END");
    for (const std::string& slot : PersonSlots(host, person.type)) EXPECT_EQ(slot, "");
  }
}

// A failing satellite parser makes FormatRecord return 1 with the parser's message.
TEST(SatelliteDispatch, AFailingParserGivesStatus1) {
  struct Case {
    std::string type;
    int count;
    std::string marker;
  };
  const Case cases[] = {
      {"6005", 3, " ParseCCFormRec() Error: "},       {"6050", 21, " ParseAmbulanceRec() Error: "},
      {"6060", 17, " ParseChiropractorRec() Error: "}, {"6100", 31, " ParseSProviderRec() Error: "},
      {"6110", 39, " ParseOProviderRec() Error: "},    {"6120", 37, " ParseReferralRec() Error: "},
      {"6130", 39, " ParseOReferralRec()  Error: "},   {"6200", 20, " ParseFacilityRec() Error: "},
      {"6310", 77, " ParseOInsuranceRec() Error: "},  {"6330", 80, " ParseOInsuranceRec() Error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " with " + std::to_string(c.count) + " fields");
    HostRun host;
    ASSERT_EQ(host.SendCharge(), 0);
    EXPECT_EQ(host.Send(c.type, BuildRecord(c.type, c.count)), 1);
    EXPECT_EQ(host.Message(1), " 3//SLV_NEIC_I5_Format.Dll" + c.marker + " 9 Subscript out of range//");
    // Then the refusal, naming the record and the fields it lacks.
    const std::string refusal = host.Message(2);
    EXPECT_NE(refusal.find("(type " + c.type + "): "), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(" fields"), std::string::npos) << refusal;
    EXPECT_TRUE(refusal.ends_with("; the record is refused//")) << refusal;
    EXPECT_EQ(host.Message(3), "END");
  }
}

// The calculation preference's facility use decides whether a facility record is parsed: "1"
// never, "2" not under places of service "11" and "12", anything else always.
TEST(SatelliteDispatch, FacilityRule) {
  struct Case {
    std::optional<std::string> facilityUse;  // none: no calculation preference received
    std::string placeOfService;
    bool parsed;
  };
  const Case cases[] = {
      {std::nullopt, "11", true}, {"0", "11", true},  {"0", "21", true},  {"1", "11", false},
      {"1", "21", false},         {"2", "11", false}, {"2", "12", false}, {"2", "21", true},
      {"2", "", true},            {"2", "1", true}, {"", "11", true},   {"3", "11", true},
      {"12", "12", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("facility use " + c.facilityUse.value_or("none") + ", place of service \"" + c.placeOfService + "\"");
    HostRun host;
    if (c.facilityUse) {
      ASSERT_EQ(host.Send("3100", BuildRecord("3100", 15, {{13, *c.facilityUse}})), 0);
    }
    ASSERT_EQ(host.SendCharge(c.placeOfService), 0);
    EXPECT_EQ(host.Send("6200", BuildRecord("6200", 19, {{1, "FAC1"}, {15, "7"}, {18, "1234567893"}})), 0);
    EXPECT_EQ(host.Message(1), "END");
    EXPECT_EQ(host.Group().facility.Received(), c.parsed);
    EXPECT_EQ(host.Group().facility.sFacilityId(), c.parsed ? "FAC1" : "");
    EXPECT_EQ(host.Count("ParseFacilityRec()\n"), c.parsed ? 1 : 0);
  }
}

// Records 6310, 6320 and 6330 fill the first three other-insurance slots; the fourth stays empty.
TEST(SatelliteDispatch, OtherInsuranceSlots) {
  struct Case {
    std::vector<std::string> types;
    std::vector<std::string> slots;  // the record type in each of the four slots
  };
  const Case cases[] = {
      {{"6320"}, {"", "6320", "", ""}},
      {{"6330"}, {"", "", "6330", ""}},
      {{"6310", "6320", "6330"}, {"6310", "6320", "6330", ""}},
      {{"6330", "6310"}, {"6310", "", "6330", ""}},
  };
  for (const Case& c : cases) {
    HostRun host;
    ASSERT_EQ(host.SendCharge(), 0);
    for (const std::string& type : c.types)
      ASSERT_EQ(host.Send(type, BuildRecord(type, 78, {{1, "OI-" + type}})), 0);
    for (size_t i = 0; i < 4; ++i) {
      const OInsuranceRec& slot = host.Group().oInsurance[i];
      EXPECT_EQ(slot.sRecType(), c.slots[i]) << "slot " << i + 1 << " after " << ::testing::PrintToString(c.types);
      EXPECT_EQ(slot.sInsuranceId(), c.slots[i].empty() ? "" : "OI-" + c.slots[i]);
    }
  }
}

// A second record of the same type replaces the first in its slot.
TEST(SatelliteDispatch, ASecondOtherInsuranceOfTheSameTypeReplacesTheFirst) {
  HostRun host;
  ASSERT_EQ(host.SendCharge(), 0);
  ASSERT_EQ(host.Send("6310", BuildRecord("6310", 89, {{1, "FIRST"}, {79, "Y"}})), 0);
  ASSERT_EQ(host.Send("6310", BuildRecord("6310", 78, {{1, "SECOND"}})), 0);
  EXPECT_EQ(host.Group().oInsurance[0].sInsuranceId(), "SECOND");
  EXPECT_EQ(host.Group().oInsurance[0].sMedicareRiskFlag(), "");
}

// A Medicare payer ("MCA") following the charge marks the group, with the charge's second
// revenue code as text; the next charge clears the mark.
TEST(SatelliteDispatch, AMedicarePayerMarksTheGroupAsFollowed) {
  HostRun host;
  ASSERT_EQ(host.SendCharge("11", "450/0451"), 0);
  ASSERT_EQ(host.Group().charge.sRevenueCode2(), "0451");
  ASSERT_EQ(host.Send("6320", BuildRecord("6320", 78, {{52, "mca"}})), 0);
  EXPECT_FALSE(host.Group().bFollowed);
  EXPECT_EQ(host.Count("ParseOIns  This-followed is now True\n"), 0);

  ASSERT_EQ(host.Send("6330", BuildRecord("6330", 78, {{52, "MCA"}})), 0);
  EXPECT_TRUE(host.Group().bFollowed);
  EXPECT_EQ(host.Group().sFollowedText, "0451");
  EXPECT_EQ(host.Count("ParseOInsuranceRec()\nParseOIns  This-followed is now True\n"), 1);

  // The next charge (taken, though this one was never closed: status 1) starts unmarked.
  ASSERT_EQ(host.SendCharge(), 1);
  EXPECT_FALSE(host.Group().bFollowed);
  EXPECT_EQ(host.Group().sFollowedText, "");
}

// Custom-form answers accumulate within a group; the next charge starts a new list.
TEST(SatelliteDispatch, CustomFormAnswersBelongToTheirGroup) {
  HostRun host;
  ASSERT_EQ(host.SendCharge(), 0);
  ASSERT_EQ(host.Send("6005", BuildRecord("6005", 4, {{1, "FORM-A"}, {2, "Q1"}, {3, "FIRST"}})), 0);
  ASSERT_EQ(host.Send("6005", BuildRecord("6005", 4, {{1, "FORM-A"}, {2, "Q2"}, {3, "SECOND"}})), 0);
  const CCFormInfoArray& forms = host.Group().ccForms;
  EXPECT_EQ(forms.GetCustomFormInfo(1).sAnswerValue, "FIRST");
  EXPECT_EQ(forms.GetCustomFormInfo(2).sAnswerValue, "SECOND");
  EXPECT_EQ(forms.GetCustomFormInfo(3).sChargeCustomForm, "");

  ASSERT_EQ(host.SendCharge(), 1);  // taken, though the charge before it was never closed
  EXPECT_EQ(host.Group().ccForms, CCFormInfoArray{});
  ASSERT_EQ(host.Send("6005", BuildRecord("6005", 4, {{1, "FORM-B"}, {2, "Q9"}, {3, "THIRD"}})), 0);
  EXPECT_EQ(host.Group().ccForms.GetCustomFormInfo(1).sAnswerValue, "THIRD");
  EXPECT_EQ(host.Group().ccForms.GetCustomFormInfo(2).sChargeCustomForm, "");
}

TEST(SatelliteDispatch, AmbulanceAndChiropractorRecords) {
  HostRun host;
  ASSERT_EQ(host.SendCharge(), 0);
  EXPECT_EQ(host.Send("6050", BuildRecord("6050", 24, {{1, "AMB"}, {22, "F22"}, {23, "F23"}})), 0);
  EXPECT_EQ(host.Group().ambulance.sField01(), "AMB");
  EXPECT_EQ(host.Group().ambulance.sField23(), "F23");
  EXPECT_EQ(host.Group().ambulance.sAddrA1(), "");
  EXPECT_EQ(host.Send("6060", BuildRecord("6060", 18, {{1, "CHIRO"}, {17, "F17"}})), 0);
  EXPECT_EQ(host.Group().chiropractor.sField01(), "CHIRO");
  EXPECT_EQ(host.Group().chiropractor.sField17(), "F17");
}

// The next charge empties every satellite record of the group, noting the referral in the log
// (taken, though the charge before it was never closed: status 1).
TEST(SatelliteDispatch, TheNextChargeEmptiesTheSatellites) {
  HostRun host;
  constexpr const char* kReferralEmptied = ">> ClearReferralStruct()   Referral is now empty\n";
  const int before = host.Count(kReferralEmptied);
  ASSERT_EQ(host.SendCharge(), 0);
  EXPECT_EQ(host.Count(kReferralEmptied), before + 1);
  const std::vector<std::string> records = {
      BuildRecord("6050", 22),  BuildRecord("6060", 18),           BuildRecord("6100", 32),
      BuildRecord("6110", 40, {{39, "1"}}), BuildRecord("6120", 38, {{37, "1"}}), BuildRecord("6130", 40, {{39, "1"}}),
      BuildRecord("6200", 18),  BuildRecord("6310", 78),           BuildRecord("6320", 78),
      BuildRecord("6330", 78),
  };
  for (const std::string& sRec : records) ASSERT_EQ(host.Send(sRec.substr(0, 4), sRec), 0) << sRec.substr(0, 4);
  ChargeGroup& group = host.Group();
  ASSERT_TRUE(group.ambulance.Received() && group.chiropractor.Received() && group.sProvider.Received() &&
              group.oProvider.Received() && group.referral.Received() && group.oReferral.Received() &&
              group.facility.Received() && group.oInsurance[0].Received() && group.oInsurance[1].Received() &&
              group.oInsurance[2].Received());

  ASSERT_EQ(host.SendCharge(), 1);
  EXPECT_EQ(host.Count(kReferralEmptied), before + 2);
  EXPECT_FALSE(group.ambulance.Received());
  EXPECT_FALSE(group.chiropractor.Received());
  EXPECT_FALSE(group.sProvider.Received());
  EXPECT_FALSE(group.oProvider.Received());
  EXPECT_EQ(group.referral.slot, ReferralRec{}.slot);
  EXPECT_FALSE(group.oReferral.Received());
  EXPECT_FALSE(group.facility.Received());
  for (const OInsuranceRec& insurance : group.oInsurance) EXPECT_FALSE(insurance.Received());
}

}  // namespace
}  // namespace slv837i
