// The slot layouts of the input record structures: slot counts, the numbers of slots that the
// parsers and writers address by name, and the payer-flag code table of the insurance record.
#include "records/break_pref_rec.h"
#include "records/bprovider_rec.h"
#include "records/calc_pref_rec.h"
#include "records/charge_rec.h"
#include "records/ext_data_rec.h"
#include "records/insurance_rec.h"
#include "records/patient_rec.h"
#include "records/subscriber_rec.h"
#include "records/submitter_rec.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slv837i {
namespace {

TEST(RecordLayoutTest, SubmitterSlots) {
  EXPECT_EQ(SubmitterRec::kSlotCount, 35u);
  EXPECT_EQ(SubmitterRec::sRecType_slot, 0u);
  EXPECT_EQ(SubmitterRec::sSubmitterId_slot, 1u);
  EXPECT_EQ(SubmitterRec::sReceiverId_slot, 13u);
  EXPECT_EQ(SubmitterRec::sISAPassword_slot, 16u);
  EXPECT_EQ(SubmitterRec::sAckRequested_slot, 23u);
  EXPECT_EQ(SubmitterRec::sDefaultSiteId_slot, 25u);
  EXPECT_EQ(SubmitterRec::sIdSwitch_slot, 31u);
  EXPECT_EQ(SubmitterRec::sGSReceiverId_slot, 34u);
}

TEST(RecordLayoutTest, BillingProviderSlots) {
  EXPECT_EQ(BProviderRec::kSlotCount, 55u);
  EXPECT_EQ(BProviderRec::sGender_slot, 8u);
  EXPECT_EQ(BProviderRec::sTaxId_slot, 24u);
  EXPECT_EQ(BProviderRec::sLegacyId_slot, 26u);
  EXPECT_EQ(BProviderRec::sNPI_slot, 27u);
  EXPECT_EQ(BProviderRec::sGrid01_slot, 28u);
  EXPECT_EQ(BProviderRec::sCountry_slot, 35u);
  EXPECT_EQ(BProviderRec::sPayToCountry_slot, 42u);
  EXPECT_EQ(BProviderRec::sGrid06_slot, 44u);
  EXPECT_EQ(BProviderRec::sGrid15_slot, 53u);
  EXPECT_EQ(BProviderRec::sGrid01Second_slot, 54u);
}

TEST(RecordLayoutTest, InsuranceSlots) {
  EXPECT_EQ(InsuranceRec::kSlotCount, 69u);
  EXPECT_EQ(InsuranceRec::sPayerId_slot, 2u);
  EXPECT_EQ(InsuranceRec::sOver90Indicator_slot, 14u);
  EXPECT_EQ(InsuranceRec::sPraGrid01_slot, 17u);
  EXPECT_EQ(InsuranceRec::sPrvGrid01_slot, 18u);
  EXPECT_EQ(InsuranceRec::sInsuranceType_slot, 19u);
  EXPECT_EQ(InsuranceRec::sInsGrid02_slot, 21u);
  EXPECT_EQ(InsuranceRec::sPraGrid02_slot, 25u);
  EXPECT_EQ(InsuranceRec::sPrvGrid05_slot, 32u);
  EXPECT_EQ(InsuranceRec::sAltPayerId_slot, 36u);
  EXPECT_EQ(InsuranceRec::sCountry_slot, 37u);
  EXPECT_EQ(InsuranceRec::sInsGrid06_slot, 38u);
  EXPECT_EQ(InsuranceRec::sPraGrid06_slot, 48u);
  EXPECT_EQ(InsuranceRec::sPrvGrid15_slot, 67u);
  EXPECT_EQ(InsuranceRec::sPrvGrid01Second_slot, 68u);
}

TEST(RecordLayoutTest, PreferenceSlots) {
  EXPECT_EQ(CalcPrefRec::kSlotCount, 15u);
  EXPECT_EQ(CalcPrefRec::sClaimOption_slot, 1u);
  EXPECT_EQ(CalcPrefRec::sBillingLevel_slot, 6u);
  EXPECT_EQ(CalcPrefRec::sServicingProviderMode_slot, 7u);
  EXPECT_EQ(CalcPrefRec::sFacilityUse_slot, 13u);
  EXPECT_EQ(CalcPrefRec::sField14_slot, 14u);

  EXPECT_EQ(BreakPrefRec::kSlotCount, 25u);
  EXPECT_EQ(BreakPrefRec::sBreakOnCaseId_slot, 4u);
  EXPECT_EQ(BreakPrefRec::sBreakOnInsuranceAction_slot, 7u);
  EXPECT_EQ(BreakPrefRec::sBreakOnModifier_slot, 13u);
  EXPECT_EQ(BreakPrefRec::sBreakOnMonth_slot, 23u);
  EXPECT_EQ(BreakPrefRec::sBreakEachCharge_slot, 24u);
}

TEST(RecordLayoutTest, PatientSlots) {
  EXPECT_EQ(PatientRec::kSlotCount, 54u);
  EXPECT_EQ(PatientRec::sAccountNo_slot, 1u);
  EXPECT_EQ(PatientRec::sLastName_slot, 4u);
  EXPECT_EQ(PatientRec::sGender_slot, 10u);
  EXPECT_EQ(PatientRec::sOrgName_slot, 19u);
  EXPECT_EQ(PatientRec::sAddress1_slot, 31u);
  EXPECT_EQ(PatientRec::sZip_slot, 35u);
  EXPECT_EQ(PatientRec::sCountry_slot, 51u);
  EXPECT_EQ(PatientRec::sCountry2_slot, 52u);
  EXPECT_EQ(PatientRec::sField53_slot, 53u);
}

TEST(RecordLayoutTest, SubscriberSlotsShiftAfterTheCountry) {
  EXPECT_EQ(SubscriberRec::kSlotCount, 69u);
  EXPECT_EQ(SubscriberRec::sReleaseInfo_slot, 11u);
  EXPECT_EQ(SubscriberRec::sRelationship_slot, 15u);
  EXPECT_EQ(SubscriberRec::sState_slot, 38u);
  EXPECT_EQ(SubscriberRec::sField44_slot, 44u);
  EXPECT_EQ(SubscriberRec::sCountry_slot, 45u);
  EXPECT_EQ(SubscriberRec::sField46_slot, 46u);
  EXPECT_EQ(SubscriberRec::sAltAddress1_slot, 47u);
  EXPECT_EQ(SubscriberRec::sAltZip_slot, 51u);
  EXPECT_EQ(SubscriberRec::sField52_slot, 52u);
  EXPECT_EQ(SubscriberRec::sField65_slot, 65u);
  EXPECT_EQ(SubscriberRec::sCountryA_slot, 66u);
  EXPECT_EQ(SubscriberRec::sCountryB_slot, 67u);
  EXPECT_EQ(SubscriberRec::sPatientLoopFlag_slot, 68u);
}

TEST(RecordLayoutTest, ExtensionDataSlots) {
  EXPECT_EQ(ExtDataRec::kSlotCount, 2u);
  EXPECT_EQ(ExtDataRec::sRecType_slot, 0u);
  EXPECT_EQ(ExtDataRec::sData_slot, 1u);
}

TEST(RecordLayoutTest, ChargeSlotsShiftAfterTheExtraModifiers) {
  EXPECT_EQ(ChargeRec::kSlotCount, 169u);
  EXPECT_EQ(ChargeRec::sModifier1_slot, 13u);
  EXPECT_EQ(ChargeRec::sIcd9Diag1_slot, 28u);
  EXPECT_EQ(ChargeRec::sIcd9Diag5b_slot, 41u);
  EXPECT_EQ(ChargeRec::sServiceDate_slot, 53u);
  EXPECT_EQ(ChargeRec::sRevenueCode_slot, 63u);
  EXPECT_EQ(ChargeRec::sBillInstructions_slot, 71u);
  EXPECT_EQ(ChargeRec::sProcGrid05_slot, 87u);
  EXPECT_EQ(ChargeRec::sExtraModifier1_slot, 88u);
  EXPECT_EQ(ChargeRec::sExtraModifier3_slot, 90u);
  EXPECT_EQ(ChargeRec::sField91_slot, 91u);
  EXPECT_EQ(ChargeRec::sField100_slot, 100u);
  EXPECT_EQ(ChargeRec::sVoidFlag_slot, 101u);
  EXPECT_EQ(ChargeRec::sAmount103_slot, 103u);
  EXPECT_EQ(ChargeRec::sField105_slot, 105u);
  EXPECT_EQ(ChargeRec::sModifier4_slot, 119u);
  EXPECT_EQ(ChargeRec::sNDCQuantity_slot, 125u);
  EXPECT_EQ(ChargeRec::sStripProcFromNote_slot, 131u);
  EXPECT_EQ(ChargeRec::sIcd10Field01_slot, 132u);
  EXPECT_EQ(ChargeRec::sIcd10Field11_slot, 142u);
  EXPECT_EQ(ChargeRec::sProcGrid06_slot, 143u);
  EXPECT_EQ(ChargeRec::sProcGrid15_slot, 152u);
  EXPECT_EQ(ChargeRec::sRevenueCode2_slot, 153u);
  EXPECT_EQ(ChargeRec::sTypeOfBill_slot, 154u);
  EXPECT_EQ(ChargeRec::sRecTypeExtra_slot, 155u);
  EXPECT_EQ(ChargeRec::sBPCode_slot, 156u);
  EXPECT_EQ(ChargeRec::sDiagCodeSet_slot, 157u);
  EXPECT_EQ(ChargeRec::sDiag1_slot, 158u);
  EXPECT_EQ(ChargeRec::sDiag1b_slot, 159u);
  EXPECT_EQ(ChargeRec::sDiag5_slot, 166u);
  EXPECT_EQ(ChargeRec::sDiag5b_slot, 167u);
  EXPECT_EQ(ChargeRec::sDiag6_slot, 168u);
}

TEST(RecordLayoutTest, ChargeExtraModifierIndexReachesSlots88To90) {
  ChargeRec charge;
  charge.sExtraModifier(1) = "AA";
  charge.sExtraModifier(2) = "BB";
  charge.sExtraModifier(3) = "CC";
  EXPECT_EQ(charge.slot[88], "AA");
  EXPECT_EQ(charge.sExtraModifier2(), "BB");
  EXPECT_EQ(charge.slot[90], "CC");
  const ChargeRec& view = charge;
  EXPECT_EQ(view.sExtraModifier(3), "CC");
  EXPECT_TRUE(charge.sProcGrid05().empty());
  EXPECT_TRUE(charge.sField91().empty());
}

// Sets the flags of an insurance record the way the parser does: by walking the code table.
void SetFlagsFromTable(InsuranceRec& rec) {
  for (const PayerFlagCodes& entry : kPayerFlagCodes) rec.*entry.flag = entry.Matches(rec.sPayerId());
}

// The flags that are set, as indexes into the table.
std::vector<size_t> SetFlags(const InsuranceRec& rec) {
  std::vector<size_t> set;
  for (size_t i = 0; i < kPayerFlagCodes.size(); ++i) {
    if (rec.*kPayerFlagCodes[i].flag) set.push_back(i);
  }
  return set;
}

TEST(RecordLayoutTest, PayerFlagTableListsTheFlagsInOrder) {
  const std::vector<bool InsuranceRec::*> order = {
      &InsuranceRec::bPayerSKCT0, &InsuranceRec::bPayerSKMA0, &InsuranceRec::bPayerSKDC0,
      &InsuranceRec::bPayer12B76, &InsuranceRec::bPayerSKDE0, &InsuranceRec::bPayerSKIL0,
      &InsuranceRec::bPayerSKSC0, &InsuranceRec::bPayerSMMA0, &InsuranceRec::bPayerSKNC0,
      &InsuranceRec::bPayerSKNJ0, &InsuranceRec::bPayer12B35, &InsuranceRec::bPayer12B38,
      &InsuranceRec::bPayer12M35, &InsuranceRec::bPayerSMNY1, &InsuranceRec::bPayerSMNY2,
      &InsuranceRec::bPayerSKNY0, &InsuranceRec::bPayerSKOH0, &InsuranceRec::bPayerSMOH0,
      &InsuranceRec::bPayerCB865, &InsuranceRec::bPayerSKPA0, &InsuranceRec::bPayerSKVT0};
  ASSERT_EQ(kPayerFlagCodes.size(), 21u);
  ASSERT_EQ(InsuranceRec::kPayerFlagCount, 21u);
  for (size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(kPayerFlagCodes[i].flag == order[i]) << i;
}

TEST(RecordLayoutTest, PayerFlagTableCodes) {
  // Every code with the flag (table index) it sets.
  const std::vector<std::pair<std::string, size_t>> codes = {
      {"SKCT0", 0},  {"SKMA0", 1},  {"SKDC0", 2},  {"12B76", 3},  {"SB570", 3},  {"SKDE0", 4},
      {"SKIL0", 5},  {"SKSC0", 6},  {"SMMA0", 7},  {"SKNC0", 8},  {"SKNJ0", 9},  {"12006", 9},
      {"12B35", 10}, {"12B38", 11}, {"12X17", 11}, {"12X18", 11}, {"12X19", 11}, {"12X20", 11},
      {"12M35", 12}, {"SMNY0", 12}, {"SMNY1", 13}, {"SMNY2", 14}, {"SKNY0", 15}, {"12K35", 15},
      {"SKOH0", 16}, {"SMOH0", 17}, {"CB865", 18}, {"12881", 18}, {"SKPA0", 19}, {"SKVT0", 20}};
  size_t listed = 0;
  std::set<std::string_view> distinct;
  for (const PayerFlagCodes& entry : kPayerFlagCodes) {
    for (std::string_view code : entry.codes) {
      if (code.empty()) continue;
      ++listed;
      distinct.insert(code);
    }
  }
  EXPECT_EQ(listed, codes.size());
  EXPECT_EQ(distinct.size(), codes.size());

  for (const auto& [code, flag] : codes) {
    InsuranceRec rec;
    rec.sPayerId() = code;
    SetFlagsFromTable(rec);
    EXPECT_EQ(SetFlags(rec), std::vector<size_t>{flag}) << code;
  }
}

TEST(RecordLayoutTest, PayerFlagsNamedExamples) {
  InsuranceRec rec;
  rec.sPayerId() = "SB570";
  SetFlagsFromTable(rec);
  EXPECT_TRUE(rec.bPayer12B76);
  rec.sPayerId() = "12K35";
  SetFlagsFromTable(rec);
  EXPECT_FALSE(rec.bPayer12B76);
  EXPECT_TRUE(rec.bPayerSKNY0);
}

TEST(RecordLayoutTest, PayerFlagsNeedAnExactPayerId) {
  for (const char* id : {"", "skny0", "SKNY", "SKNY0 ", "X"}) {
    InsuranceRec rec;
    rec.sPayerId() = id;
    SetFlagsFromTable(rec);
    EXPECT_TRUE(SetFlags(rec).empty()) << '"' << id << '"';
  }
}

TEST(RecordLayoutTest, PayerFlagsStartFalseAndClear) {
  InsuranceRec rec;
  EXPECT_TRUE(SetFlags(rec).empty());
  for (const PayerFlagCodes& entry : kPayerFlagCodes) rec.*entry.flag = true;
  EXPECT_EQ(SetFlags(rec).size(), 21u);
  rec.ClearPayerFlags();
  EXPECT_TRUE(SetFlags(rec).empty());
}

}  // namespace
}  // namespace slv837i
