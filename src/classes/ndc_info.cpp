// NDCInfo: one drug-code entry of a service line.
#include "slv837i/ndc_info.h"

namespace slv837i {

void NDCInfo::EmptyMe() {
  sNDCCode.clear();
  sUnitPrice.clear();
  sQuantity.clear();
  sMeasurement.clear();
  sPrescriptionNr.clear();
}

}  // namespace slv837i
