// The chiropractor record (type 6060): chiropractic data of a service line.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct ChiropractorRec : SlotRecord<18> {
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
};

}  // namespace slv837i
