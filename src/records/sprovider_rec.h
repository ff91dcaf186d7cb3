// The servicing-provider record (type 6100): the person who performed the service, with the
// grid values of the provider-by-insurance grid, the NPI and the country.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct SProviderRec : SlotRecord<46> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sProviderId)
  SLV837I_SLOT(2, sGrid01)
  SLV837I_SLOT(3, sFirstName)
  SLV837I_SLOT(4, sLastName)
  SLV837I_SLOT(5, sMiddleName)
  SLV837I_SLOT(6, sSuffix)
  SLV837I_SLOT(7, sField07)
  SLV837I_SLOT(8, sField08)
  SLV837I_SLOT(9, sGender)
  SLV837I_SLOT(10, sGenderText)
  SLV837I_SLOT(11, sField11)
  SLV837I_SLOT(12, sField12)
  SLV837I_SLOT(13, sField13)
  SLV837I_SLOT(14, sField14)
  SLV837I_SLOT(15, sField15)
  SLV837I_SLOT(16, sField16)
  SLV837I_SLOT(17, sField17)
  SLV837I_SLOT(18, sField18)
  SLV837I_SLOT(19, sField19)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sField21)
  SLV837I_SLOT(22, sField22)
  SLV837I_SLOT(23, sField23)
  SLV837I_SLOT(24, sField24)
  SLV837I_SLOT(25, sField25)
  SLV837I_SLOT(26, sField26)
  SLV837I_SLOT(27, sLegacyId)
  SLV837I_SLOT(28, sGrid02)
  SLV837I_SLOT(29, sGrid03)
  SLV837I_SLOT(30, sGrid04)
  SLV837I_SLOT(31, sGrid05)
  SLV837I_SLOT(32, sField32)
  SLV837I_SLOT(33, sField33)
  SLV837I_SLOT(34, sNPI)
  SLV837I_SLOT(35, sCountry)
  SLV837I_SLOT(36, sGrid06)
  SLV837I_SLOT(37, sGrid07)
  SLV837I_SLOT(38, sGrid08)
  SLV837I_SLOT(39, sGrid09)
  SLV837I_SLOT(40, sGrid10)
  SLV837I_SLOT(41, sGrid11)
  SLV837I_SLOT(42, sGrid12)
  SLV837I_SLOT(43, sGrid13)
  SLV837I_SLOT(44, sGrid14)
  SLV837I_SLOT(45, sGrid15)
};

}  // namespace slv837i
