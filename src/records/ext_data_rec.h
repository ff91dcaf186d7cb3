// An extension-data record (types 5010 to 5018 at top level, 6010 to 6028 inside a charge group):
// its type key and its further fields packed as "~" code value "~" code value ... "~".
#pragma once

#include "records/slot_record.h"

namespace slv837i {

struct ExtDataRec : SlotRecord<2> {
  SLV837I_SLOT(0, sRecType)
  SLV837I_SLOT(1, sData)
};

}  // namespace slv837i
