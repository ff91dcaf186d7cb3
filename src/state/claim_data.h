// The open claim: its service lines (DETAILArray), its diagnosis list (gDiagArray), its totals
// (mClaim) and the claim-level flags. Plain data, filled by the claim assembly and read by the
// loop writers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/ambulance_rec.h"
#include "records/charge_rec.h"
#include "records/chiropractor_rec.h"
#include "records/ext_data_rec.h"
#include "records/facility_rec.h"
#include "records/oinsurance_rec.h"
#include "records/oprovider_rec.h"
#include "records/referral_rec.h"
#include "slv837i/currency.h"
#include "slv837i/ins_info.h"
#include "slv837i/ndc_info.h"

namespace slv837i {

// One service line of the open claim, filled from a charge group.
struct DetailLine {
  std::string sInUse;  // "Y" when used
  std::string sProcedureCode;
  std::array<std::string, 4> sModifier;
  Currency curLineCharge;
  Currency curAmount65;
  Currency curAmount64;
  Currency curPatientPaid;
  Currency curAmount103;
  double dfUnits = 0;
  std::string sPlaceOfService;
  std::string sTOSCode;
  std::array<std::string, 4> sDate;  // charge fields 53 (service date), 54, 55 (end date), 56
  std::string sLineItemControlNumber;
  std::array<std::string, 5> sDiagCode;
  std::array<int16_t, 5> iDiagPointer{};
  std::string sBillInstructions;
  std::string sLineNote;
  std::string sEMIndicator;
  ReferralRec referral;
  OProviderRec oProvider;
  AmbulanceRec ambulance;
  ChiropractorRec chiropractor;
  ChargeRec charge;
  std::array<ExtDataRec, 5> ext;  // the group's first five extension slots
  FacilityRec facility;
  std::array<OInsuranceRec, 4> oInsurance;
  std::string sCHAPIndicator;
  std::string sEPSDTIndicator;
  std::string sFamilyPlanningIndicator;
  std::string sRevenueCode;
  double dfValue57 = 0;
  InsInfoArray insurances;
  NDCInfoArray drugCodes;
  std::array<std::string, 3> sNoteDrugCode;
  std::string sExt20015;
};

// One entry of the claim's diagnosis list.
struct DiagEntry {
  std::string sCode;
  std::string sIndicator;  // the second half of the charge's diagnosis pair
};

// The open claim's totals.
struct ClaimTotals {
  Currency curTotalCharge;
  Currency curTotalPatientPaid;
  std::string sBillInstructions;  // every line's bill instructions, each framed by "~"
  InsInfoArray insurances;        // the sum of the lines' insurances

  void Clear() {
    curTotalCharge = Currency();
    curTotalPatientPaid = Currency();
    sBillInstructions.clear();
    insurances.Empty_Me();
  }
};

}  // namespace slv837i
