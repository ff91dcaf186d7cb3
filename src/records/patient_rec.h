// The patient record (type 4000): account number, name, birth date, gender, the organisation name
// used for a subscriber that is not a person, address and country codes. The referral record uses
// the same 54-slot layout.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct PatientRec : SlotRecord<54> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sAccountNo)
  SLV837I_SLOT(2, sField02)
  SLV837I_SLOT(3, sFirstName)
  SLV837I_SLOT(4, sLastName)
  SLV837I_SLOT(5, sMiddleName)
  SLV837I_SLOT(6, sSuffix)
  SLV837I_SLOT(7, sField07)
  SLV837I_SLOT(8, sBirthDate)
  SLV837I_SLOT(9, sField09)
  SLV837I_SLOT(10, sGender)
  SLV837I_SLOT(11, sGenderText)
  SLV837I_SLOT(12, sField12)
  SLV837I_SLOT(13, sField13)
  SLV837I_SLOT(14, sField14)
  SLV837I_SLOT(15, sField15)
  SLV837I_SLOT(16, sField16)
  SLV837I_SLOT(17, sField17)
  SLV837I_SLOT(18, sField18)
  SLV837I_SLOT(19, sOrgName)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sField21)
  SLV837I_SLOT(22, sField22)
  SLV837I_SLOT(23, sField23)
  SLV837I_SLOT(24, sField24)
  SLV837I_SLOT(25, sField25)
  SLV837I_SLOT(26, sField26)
  SLV837I_SLOT(27, sField27)
  SLV837I_SLOT(28, sField28)
  SLV837I_SLOT(29, sField29)
  SLV837I_SLOT(30, sField30)
  SLV837I_SLOT(31, sAddress1)
  SLV837I_SLOT(32, sAddress2)
  SLV837I_SLOT(33, sCity)
  SLV837I_SLOT(34, sState)
  SLV837I_SLOT(35, sZip)
  SLV837I_SLOT(36, sField36)
  SLV837I_SLOT(37, sField37)
  SLV837I_SLOT(38, sField38)
  SLV837I_SLOT(39, sField39)
  SLV837I_SLOT(40, sField40)
  SLV837I_SLOT(41, sField41)
  SLV837I_SLOT(42, sField42)
  SLV837I_SLOT(43, sField43)
  SLV837I_SLOT(44, sField44)
  SLV837I_SLOT(45, sField45)
  SLV837I_SLOT(46, sField46)
  SLV837I_SLOT(47, sField47)
  SLV837I_SLOT(48, sField48)
  SLV837I_SLOT(49, sField49)
  SLV837I_SLOT(50, sField50)
  SLV837I_SLOT(51, sCountry)
  SLV837I_SLOT(52, sCountry2)
  SLV837I_SLOT(53, sField53)
};

}  // namespace slv837i
