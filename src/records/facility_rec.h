// The facility record (type 6200): where the service was performed, its NPI, country and grid
// values (grid value 03 is its locator code).
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct FacilityRec : SlotRecord<31> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sFacilityId)
  SLV837I_SLOT(2, sGrid01)
  SLV837I_SLOT(3, sName)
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
  SLV837I_SLOT(14, sGrid02)
  SLV837I_SLOT(15, sGrid03)
  SLV837I_SLOT(16, sGrid04)
  SLV837I_SLOT(17, sGrid05)
  SLV837I_SLOT(18, sNPI)
  SLV837I_SLOT(19, sCountry)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sGrid06)
  SLV837I_SLOT(22, sGrid07)
  SLV837I_SLOT(23, sGrid08)
  SLV837I_SLOT(24, sGrid09)
  SLV837I_SLOT(25, sGrid10)
  SLV837I_SLOT(26, sGrid11)
  SLV837I_SLOT(27, sGrid12)
  SLV837I_SLOT(28, sGrid13)
  SLV837I_SLOT(29, sGrid14)
  SLV837I_SLOT(30, sGrid15)
};

}  // namespace slv837i
