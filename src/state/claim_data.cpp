// Emptying a service line for reuse, and the group it shows.
#include "state/claim_data.h"

namespace slv837i {

const ChargeGroup& DetailLine::Group() const {
  static const ChargeGroup kNoGroup;
  return group ? *group : kNoGroup;
}

void DetailLine::Reset() {
  for (std::string* text : {&sInUse, &sProcedureCode, &sPlaceOfService, &sTOSCode, &sLineItemControlNumber,
                            &sBillInstructions, &sLineNote, &sEMIndicator, &sCHAPIndicator, &sEPSDTIndicator,
                            &sFamilyPlanningIndicator, &sRevenueCode, &sExt20015})
    text->clear();
  for (std::string& text : sModifier) text.clear();
  for (std::string& text : sDate) text.clear();
  for (std::string& text : sDiagCode) text.clear();
  for (std::string& text : sNoteDrugCode) text.clear();
  curLineCharge = curAmount65 = curAmount64 = curPatientPaid = curAmount103 = Currency();
  dfUnits = dfValue57 = 0;
  iDiagPointer = {};
  group.reset();
  insurances.Empty_Me();
  drugCodes.Empty_Me();
  ccForms.clear();
}

}  // namespace slv837i
