// The insurance record (type 3000): the billed payer, its address and country, the payer's
// identifiers for the practice and the billing provider, and the insurance, practice-by-insurance
// and provider-by-insurance grid values (provider value 01 is kept split at its first "/" into
// sPrvGrid01 and sPrvGrid01Second). After the slots come the payer flags, which single out the
// payers that need their own treatment in the output.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/slot_record.h"

namespace slv837i {

struct InsuranceRec : SlotRecord<69> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sInsuranceId)
  SLV837I_SLOT(2, sPayerId)
  SLV837I_SLOT(3, sPayerName)
  SLV837I_SLOT(4, sAddress1)
  SLV837I_SLOT(5, sAddress2)
  SLV837I_SLOT(6, sCity)
  SLV837I_SLOT(7, sState)
  SLV837I_SLOT(8, sZip)
  SLV837I_SLOT(9, sField09)
  SLV837I_SLOT(10, sField10)
  SLV837I_SLOT(11, sField11)
  SLV837I_SLOT(12, sField12)
  SLV837I_SLOT(13, sField13)
  SLV837I_SLOT(14, sOver90Indicator)
  SLV837I_SLOT(15, sField15)
  SLV837I_SLOT(16, sField16)
  SLV837I_SLOT(17, sPraGrid01)
  SLV837I_SLOT(18, sPrvGrid01)
  SLV837I_SLOT(19, sInsuranceType)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sInsGrid02)
  SLV837I_SLOT(22, sInsGrid03)
  SLV837I_SLOT(23, sInsGrid04)
  SLV837I_SLOT(24, sInsGrid05)
  SLV837I_SLOT(25, sPraGrid02)
  SLV837I_SLOT(26, sPraGrid03)
  SLV837I_SLOT(27, sPraGrid04)
  SLV837I_SLOT(28, sPraGrid05)
  SLV837I_SLOT(29, sPrvGrid02)
  SLV837I_SLOT(30, sPrvGrid03)
  SLV837I_SLOT(31, sPrvGrid04)
  SLV837I_SLOT(32, sPrvGrid05)
  SLV837I_SLOT(33, sPraBillingIdFlag)
  SLV837I_SLOT(34, sPrvBillingIdFlag)
  SLV837I_SLOT(35, sField35)
  SLV837I_SLOT(36, sAltPayerId)
  SLV837I_SLOT(37, sCountry)
  SLV837I_SLOT(38, sInsGrid06)
  SLV837I_SLOT(39, sInsGrid07)
  SLV837I_SLOT(40, sInsGrid08)
  SLV837I_SLOT(41, sInsGrid09)
  SLV837I_SLOT(42, sInsGrid10)
  SLV837I_SLOT(43, sInsGrid11)
  SLV837I_SLOT(44, sInsGrid12)
  SLV837I_SLOT(45, sInsGrid13)
  SLV837I_SLOT(46, sInsGrid14)
  SLV837I_SLOT(47, sInsGrid15)
  SLV837I_SLOT(48, sPraGrid06)
  SLV837I_SLOT(49, sPraGrid07)
  SLV837I_SLOT(50, sPraGrid08)
  SLV837I_SLOT(51, sPraGrid09)
  SLV837I_SLOT(52, sPraGrid10)
  SLV837I_SLOT(53, sPraGrid11)
  SLV837I_SLOT(54, sPraGrid12)
  SLV837I_SLOT(55, sPraGrid13)
  SLV837I_SLOT(56, sPraGrid14)
  SLV837I_SLOT(57, sPraGrid15)
  SLV837I_SLOT(58, sPrvGrid06)
  SLV837I_SLOT(59, sPrvGrid07)
  SLV837I_SLOT(60, sPrvGrid08)
  SLV837I_SLOT(61, sPrvGrid09)
  SLV837I_SLOT(62, sPrvGrid10)
  SLV837I_SLOT(63, sPrvGrid11)
  SLV837I_SLOT(64, sPrvGrid12)
  SLV837I_SLOT(65, sPrvGrid13)
  SLV837I_SLOT(66, sPrvGrid14)
  SLV837I_SLOT(67, sPrvGrid15)
  SLV837I_SLOT(68, sPrvGrid01Second)

  // Payer flags, derived from sPayerId once the record is parsed (see kPayerFlagCodes).
  bool bPayerSKCT0 = false;
  bool bPayerSKMA0 = false;
  bool bPayerSKDC0 = false;
  bool bPayer12B76 = false;
  bool bPayerSKDE0 = false;
  bool bPayerSKIL0 = false;
  bool bPayerSKSC0 = false;
  bool bPayerSMMA0 = false;
  bool bPayerSKNC0 = false;
  bool bPayerSKNJ0 = false;
  bool bPayer12B35 = false;
  bool bPayer12B38 = false;
  bool bPayer12M35 = false;
  bool bPayerSMNY1 = false;
  bool bPayerSMNY2 = false;
  bool bPayerSKNY0 = false;
  bool bPayerSKOH0 = false;
  bool bPayerSMOH0 = false;
  bool bPayerCB865 = false;
  bool bPayerSKPA0 = false;
  bool bPayerSKVT0 = false;

  static constexpr size_t kPayerFlagCount = 21;

  void ClearPayerFlags() {
    bPayerSKCT0 = false;
    bPayerSKMA0 = false;
    bPayerSKDC0 = false;
    bPayer12B76 = false;
    bPayerSKDE0 = false;
    bPayerSKIL0 = false;
    bPayerSKSC0 = false;
    bPayerSMMA0 = false;
    bPayerSKNC0 = false;
    bPayerSKNJ0 = false;
    bPayer12B35 = false;
    bPayer12B38 = false;
    bPayer12M35 = false;
    bPayerSMNY1 = false;
    bPayerSMNY2 = false;
    bPayerSKNY0 = false;
    bPayerSKOH0 = false;
    bPayerSMOH0 = false;
    bPayerCB865 = false;
    bPayerSKPA0 = false;
    bPayerSKVT0 = false;
  }
};

// The codes that set each payer flag: a flag is true when sPayerId equals one of its codes exactly
// (case-sensitive). Unused entries of codes are empty and never match.
struct PayerFlagCodes {
  bool InsuranceRec::*flag;
  std::array<std::string_view, 5> codes;

  bool Matches(std::string_view payerId) const {
    if (payerId.empty()) return false;
    for (std::string_view code : codes) {
      if (code == payerId) return true;
    }
    return false;
  }
};

// One entry per payer flag, in the order of the flags in InsuranceRec.
inline constexpr std::array<PayerFlagCodes, InsuranceRec::kPayerFlagCount> kPayerFlagCodes{{
    {&InsuranceRec::bPayerSKCT0, {"SKCT0"}},
    {&InsuranceRec::bPayerSKMA0, {"SKMA0"}},
    {&InsuranceRec::bPayerSKDC0, {"SKDC0"}},
    {&InsuranceRec::bPayer12B76, {"12B76", "SB570"}},
    {&InsuranceRec::bPayerSKDE0, {"SKDE0"}},
    {&InsuranceRec::bPayerSKIL0, {"SKIL0"}},
    {&InsuranceRec::bPayerSKSC0, {"SKSC0"}},
    {&InsuranceRec::bPayerSMMA0, {"SMMA0"}},
    {&InsuranceRec::bPayerSKNC0, {"SKNC0"}},
    {&InsuranceRec::bPayerSKNJ0, {"SKNJ0", "12006"}},
    {&InsuranceRec::bPayer12B35, {"12B35"}},
    {&InsuranceRec::bPayer12B38, {"12B38", "12X17", "12X18", "12X19", "12X20"}},
    {&InsuranceRec::bPayer12M35, {"12M35", "SMNY0"}},
    {&InsuranceRec::bPayerSMNY1, {"SMNY1"}},
    {&InsuranceRec::bPayerSMNY2, {"SMNY2"}},
    {&InsuranceRec::bPayerSKNY0, {"SKNY0", "12K35"}},
    {&InsuranceRec::bPayerSKOH0, {"SKOH0"}},
    {&InsuranceRec::bPayerSMOH0, {"SMOH0"}},
    {&InsuranceRec::bPayerCB865, {"CB865", "12881"}},
    {&InsuranceRec::bPayerSKPA0, {"SKPA0"}},
    {&InsuranceRec::bPayerSKVT0, {"SKVT0"}},
}};

}  // namespace slv837i
