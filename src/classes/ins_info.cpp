// InsInfo: one insurance's share of a charge line, emptied in place when its line is reused.
#include "slv837i/ins_info.h"

namespace slv837i {

void InsInfo::EmptyMe() {
  bUsed = false;
  bBillingInsurance = false;
  sNUVInsuranceCategoryCd.clear();
  sMedigap.clear();
  sCrossOver.clear();
  curAmtPayerPaid = Currency();
  curAmtAllowed = Currency();
  curAmtDeductible = Currency();
  curAmtInsWriteOff = Currency();
  curAmtCoIns = Currency();
  sLastPaymentDate.clear();
  sPaymentAdjCodes.clear();
}

}  // namespace slv837i
