// The practice record (type 1000): who bills, its address, tax and NPI numbers, grid values, and
// the name and address as the record gave them when the database's values replaced them.
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct PracticeRec : SlotRecord<52> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sPracticeId)
  SLV837I_SLOT(2, sName)
  SLV837I_SLOT(3, sAddress1)
  SLV837I_SLOT(4, sAddress2)
  SLV837I_SLOT(5, sCity)
  SLV837I_SLOT(6, sState)
  SLV837I_SLOT(7, sZip)
  SLV837I_SLOT(8, sPhoneArea)
  SLV837I_SLOT(9, sPhone)
  SLV837I_SLOT(10, sPhoneExt)
  SLV837I_SLOT(11, sField11)
  SLV837I_SLOT(12, sField12)
  SLV837I_SLOT(13, sTaxId)
  SLV837I_SLOT(14, sField14)
  SLV837I_SLOT(15, sLegacyId)
  SLV837I_SLOT(16, sGrid01)
  SLV837I_SLOT(17, sGrid02)
  SLV837I_SLOT(18, sGrid03)
  SLV837I_SLOT(19, sGrid04)
  SLV837I_SLOT(20, sGrid05)
  SLV837I_SLOT(21, sField21)
  SLV837I_SLOT(22, sTaxonomy)
  SLV837I_SLOT(23, sField23)
  SLV837I_SLOT(24, sNPI)
  SLV837I_SLOT(25, sCountry)
  SLV837I_SLOT(26, sField26)
  SLV837I_SLOT(27, sPayToAddress1)
  SLV837I_SLOT(28, sPayToAddress2)
  SLV837I_SLOT(29, sPayToCity)
  SLV837I_SLOT(30, sPayToState)
  SLV837I_SLOT(31, sPayToZip)
  SLV837I_SLOT(32, sPayToCountry)
  SLV837I_SLOT(33, sField33)
  SLV837I_SLOT(34, sGrid06)
  SLV837I_SLOT(35, sGrid07)
  SLV837I_SLOT(36, sGrid08)
  SLV837I_SLOT(37, sGrid09)
  SLV837I_SLOT(38, sGrid10)
  SLV837I_SLOT(39, sGrid11)
  SLV837I_SLOT(40, sGrid12)
  SLV837I_SLOT(41, sGrid13)
  SLV837I_SLOT(42, sGrid14)
  SLV837I_SLOT(43, sGrid15)
  SLV837I_SLOT(44, sNPIFromRecord)
  SLV837I_SLOT(45, sRecordName)
  SLV837I_SLOT(46, sRecordAddress1)
  SLV837I_SLOT(47, sRecordAddress2)
  SLV837I_SLOT(48, sRecordCity)
  SLV837I_SLOT(49, sRecordState)
  SLV837I_SLOT(50, sRecordZip)
  SLV837I_SLOT(51, sRecordCountry)
};

}  // namespace slv837i
