// The submitter record (type 1050): who sends the claim file and to whom, the interchange
// password and acknowledgment request, the default provider site number and the optional
// identifier switch and application sender/receiver codes.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct SubmitterRec : SlotRecord<35> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sSubmitterId)
  SLV837I_SLOT(2, sOutputOption)
  SLV837I_SLOT(3, sSubmitterName)
  SLV837I_SLOT(4, sField04)
  SLV837I_SLOT(5, sField05)
  SLV837I_SLOT(6, sField06)
  SLV837I_SLOT(7, sField07)
  SLV837I_SLOT(8, sField08)
  SLV837I_SLOT(9, sField09)
  SLV837I_SLOT(10, sContactName)
  SLV837I_SLOT(11, sContactPhoneArea)
  SLV837I_SLOT(12, sContactPhone)
  SLV837I_SLOT(13, sReceiverId)
  SLV837I_SLOT(14, sField14)
  SLV837I_SLOT(15, sField15)
  SLV837I_SLOT(16, sISAPassword)
  SLV837I_SLOT(17, sField17)
  SLV837I_SLOT(18, sField18)
  SLV837I_SLOT(19, sField19)
  SLV837I_SLOT(20, sField20)
  SLV837I_SLOT(21, sField21)
  SLV837I_SLOT(22, sField22)
  SLV837I_SLOT(23, sAckRequested)
  SLV837I_SLOT(24, sField24)
  SLV837I_SLOT(25, sDefaultSiteId)
  SLV837I_SLOT(26, sField26)
  SLV837I_SLOT(27, sField27)
  SLV837I_SLOT(28, sField28)
  SLV837I_SLOT(29, sField29)
  SLV837I_SLOT(30, sField30)
  SLV837I_SLOT(31, sIdSwitch)
  SLV837I_SLOT(32, sReceiverName)
  SLV837I_SLOT(33, sGSSenderId)
  SLV837I_SLOT(34, sGSReceiverId)
};

}  // namespace slv837i
