// Emptying a service line for reuse.
#include "state/claim_data.h"

#include "state/record_sets.h"

namespace slv837i {

void DetailLine::Reset() {
  using G = ChargeGroup;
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
  auto clear = [this](uint32_t member, auto& record) {
    if ((copied & member) != 0) record.Clear();
  };
  clear(G::kReferral, referral);
  clear(G::kOProvider, oProvider);
  clear(G::kAmbulance, ambulance);
  clear(G::kChiropractor, chiropractor);
  clear(G::kCharge, charge);
  for (size_t i = 0; i < ext.size(); ++i) clear(G::kExt << i, ext[i]);
  clear(G::kFacility, facility);
  for (size_t i = 0; i < oInsurance.size(); ++i) clear(G::kOInsurance << i, oInsurance[i]);
  copied = 0;
  insurances.Empty_Me();
  drugCodes.Empty_Me();
  ccForms.clear();
}

}  // namespace slv837i
