// The billing-provider record (type 2000): the individual provider's name, gender, address, tax,
// SSN and NPI numbers, pay-to address and grid values; grid value 01 is kept split at its first
// "/" into sGrid01 and sGrid01Second.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct BProviderRec : SlotRecord<55> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sProviderId)
  SLV837I_SLOT(2, sFirstName)
  SLV837I_SLOT(3, sLastName)
  SLV837I_SLOT(4, sMiddleInitial)
  SLV837I_SLOT(5, sSuffix)
  SLV837I_SLOT(6, sField06)
  SLV837I_SLOT(7, sSSN)
  SLV837I_SLOT(8, sGender)
  SLV837I_SLOT(9, sGenderText)
  SLV837I_SLOT(10, sAddress1)
  SLV837I_SLOT(11, sAddress2)
  SLV837I_SLOT(12, sCity)
  SLV837I_SLOT(13, sState)
  SLV837I_SLOT(14, sZip)
  SLV837I_SLOT(15, sPhoneArea)
  SLV837I_SLOT(16, sPhone)
  SLV837I_SLOT(17, sPhoneExt)
  SLV837I_SLOT(18, sField18)
  SLV837I_SLOT(19, sField19)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sField21)
  SLV837I_SLOT(22, sField22)
  SLV837I_SLOT(23, sField23)
  SLV837I_SLOT(24, sTaxId)
  SLV837I_SLOT(25, sField25)
  SLV837I_SLOT(26, sLegacyId)
  SLV837I_SLOT(27, sNPI)
  SLV837I_SLOT(28, sGrid01)
  SLV837I_SLOT(29, sGrid02)
  SLV837I_SLOT(30, sGrid03)
  SLV837I_SLOT(31, sGrid04)
  SLV837I_SLOT(32, sGrid05)
  SLV837I_SLOT(33, sField33)
  SLV837I_SLOT(34, sTaxonomy)
  SLV837I_SLOT(35, sCountry)
  SLV837I_SLOT(36, sField36)
  SLV837I_SLOT(37, sPayToAddress1)
  SLV837I_SLOT(38, sPayToAddress2)
  SLV837I_SLOT(39, sPayToCity)
  SLV837I_SLOT(40, sPayToState)
  SLV837I_SLOT(41, sPayToZip)
  SLV837I_SLOT(42, sPayToCountry)
  SLV837I_SLOT(43, sField43)
  SLV837I_SLOT(44, sGrid06)
  SLV837I_SLOT(45, sGrid07)
  SLV837I_SLOT(46, sGrid08)
  SLV837I_SLOT(47, sGrid09)
  SLV837I_SLOT(48, sGrid10)
  SLV837I_SLOT(49, sGrid11)
  SLV837I_SLOT(50, sGrid12)
  SLV837I_SLOT(51, sGrid13)
  SLV837I_SLOT(52, sGrid14)
  SLV837I_SLOT(53, sGrid15)
  SLV837I_SLOT(54, sGrid01Second)

  // The NPI as the record brought it (after the start-date rule). The insurance in force decides
  // whether sNPI carries it: its "Override NPI with legacy" values remove it.
  std::string sNPIFromRecord;
};

}  // namespace slv837i
