// The ambulance record (type 6050): transport data of a service line and two address groups of
// five values and a country each.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct AmbulanceRec : SlotRecord<36> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sField01)
  SLV837I_SLOT(2, sField02)
  SLV837I_SLOT(3, sField03)
  SLV837I_SLOT(4, sField04)
  SLV837I_SLOT(5, sField05)
  SLV837I_SLOT(6, sField06)
  SLV837I_SLOT(7, sField07)
  SLV837I_SLOT(8, sField08)
  SLV837I_SLOT(9, sField09)
  SLV837I_SLOT(10, sField10)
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
  SLV837I_SLOT(24, sAddrA1)
  SLV837I_SLOT(25, sAddrA2)
  SLV837I_SLOT(26, sAddrA3)
  SLV837I_SLOT(27, sAddrA4)
  SLV837I_SLOT(28, sAddrA5)
  SLV837I_SLOT(29, sAddrACountry)
  SLV837I_SLOT(30, sAddrB1)
  SLV837I_SLOT(31, sAddrB2)
  SLV837I_SLOT(32, sAddrB3)
  SLV837I_SLOT(33, sAddrB4)
  SLV837I_SLOT(34, sAddrB5)
  SLV837I_SLOT(35, sAddrBCountry)
};

}  // namespace slv837i
