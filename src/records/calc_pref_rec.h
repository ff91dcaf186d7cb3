// The calculation-preference record (type 3100): how the practice bills (billing level, servicing
// provider mode, facility use) and the claim option compared by the claim header.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct CalcPrefRec : SlotRecord<15> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sClaimOption)
  SLV837I_SLOT(2, sField02)
  SLV837I_SLOT(3, sField03)
  SLV837I_SLOT(4, sField04)
  SLV837I_SLOT(5, sField05)
  SLV837I_SLOT(6, sBillingLevel)
  SLV837I_SLOT(7, sServicingProviderMode)
  SLV837I_SLOT(8, sField08)
  SLV837I_SLOT(9, sField09)
  SLV837I_SLOT(10, sField10)
  SLV837I_SLOT(11, sField11)
  SLV837I_SLOT(12, sField12)
  SLV837I_SLOT(13, sFacilityUse)
  SLV837I_SLOT(14, sField14)
};

}  // namespace slv837i
