// The break-preference record (type 3101): one flag per charge value, "1" meaning that a change of
// that value between consecutive charges starts a new claim, and the flag that makes every charge
// a claim of its own.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct BreakPrefRec : SlotRecord<25> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sField01)
  SLV837I_SLOT(2, sField02)
  SLV837I_SLOT(3, sField03)
  SLV837I_SLOT(4, sBreakOnCaseId)
  SLV837I_SLOT(5, sBreakOnReferral)
  SLV837I_SLOT(6, sField06)
  SLV837I_SLOT(7, sBreakOnInsuranceAction)
  SLV837I_SLOT(8, sBreakOnApproval)
  SLV837I_SLOT(9, sBreakOnTOS)
  SLV837I_SLOT(10, sBreakOnPOS)
  SLV837I_SLOT(11, sBreakOnEncounter)
  SLV837I_SLOT(12, sBreakOnProcedure)
  SLV837I_SLOT(13, sBreakOnModifier)
  SLV837I_SLOT(14, sBreakOnPrimaryDiag)
  SLV837I_SLOT(15, sBreakOnAnyDiag)
  SLV837I_SLOT(16, sBreakOnOnset)
  SLV837I_SLOT(17, sBreakOnAdmission)
  SLV837I_SLOT(18, sBreakOnDischarge)
  SLV837I_SLOT(19, sBreakOnSendOPReport)
  SLV837I_SLOT(20, sBreakOnAnesthesiaUnit)
  SLV837I_SLOT(21, sBreakOnAnesthesiaType)
  SLV837I_SLOT(22, sBreakOnCapitated)
  SLV837I_SLOT(23, sBreakOnMonth)
  SLV837I_SLOT(24, sBreakEachCharge)
};

}  // namespace slv837i
