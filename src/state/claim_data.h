// The open claim: its service lines (DETAILArray), its diagnosis list (gDiagArray), its totals
// (mClaim) and the claim-level flags. Plain data, filled by the claim assembly and read by the
// loop writers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "state/record_sets.h"
#include "slv837i/cc_form_info.h"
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
  // The group the line was made from. The line shows the group's records as they were when it
  // was filled: a group a line still shows is never changed or emptied again (the run takes a
  // spare group in its place), so sharing it costs no copy.
  std::shared_ptr<const ChargeGroup> group;
  const ReferralRec& referral() const { return Group().referral; }
  const OProviderRec& oProvider() const { return Group().oProvider; }
  const AmbulanceRec& ambulance() const { return Group().ambulance; }
  const ChiropractorRec& chiropractor() const { return Group().chiropractor; }
  const ChargeRec& charge() const { return Group().charge; }
  std::span<const ExtDataRec> ext() const { return std::span(Group().ext).first(5); }  // the first five slots
  const FacilityRec& facility() const { return Group().facility; }
  const OInsuranceRec& oInsurance(size_t i) const { return Group().oInsurance.at(i); }
  std::string sCHAPIndicator;
  std::string sEPSDTIndicator;
  std::string sFamilyPlanningIndicator;
  std::string sRevenueCode;
  double dfValue57 = 0;
  InsInfoArray insurances;
  NDCInfoArray drugCodes;
  std::array<std::string, 3> sNoteDrugCode;
  std::string sExt20015;
  std::vector<CCFormInfo> ccForms;  // the group's custom-form answers, in their order

  // Empties the line, as a new line is, without giving up the memory its texts use; the line lets
  // go of its group.
  void Reset();

 private:
  // The line's group, or an empty group for a line not filled.
  const ChargeGroup& Group() const;
};

// One entry of the claim's diagnosis list.
struct DiagEntry {
  std::string sCode;
  std::string sIndicator;  // the second half of the charge's diagnosis pair
};

// The open claim's totals, and the claim-header values the claim writers share.
struct ClaimTotals {
  Currency curTotalCharge;
  Currency curTotalPatientPaid;
  std::string sBillInstructions;  // every line's bill instructions, each framed by "~"
  InsInfoArray insurances;        // the sum of the lines' insurances

  // Filled when the claim header is written.
  std::string sFacilityCode;       // place of service of the last charge
  std::string sAssignmentCode;     // CLM07
  std::string sBenefitsAssignment;  // CLM08, "Y" or "N"
  std::string sAdmissionDate;
  std::string sAdmissionHour;
  std::string sDischargeDate;
  std::string sDischargeHour;
  std::string sPriorAuthorization;
  std::array<std::string, 12> sDiagCode;  // the diagnosis list without dots

  void Clear() { *this = ClaimTotals(); }
};

// Who bills in a transaction set, as the billing-provider loop wrote it: the practice (an
// organisation) or the billing provider (a person).
struct BillingEntity {
  std::string sName;  // organisation name, or the person's last name
  std::string sFirstName;
  std::string sAddress1;
  std::string sAddress2;
  std::string sCity;
  std::string sState;
  std::string sZip;
  std::string sPhoneArea;
  std::string sPhone;
  std::string sPhoneExt;
  std::string sTaxId;
  std::string sLegacyId;    // the payer's identifier of the billing entity
  std::string sBillingNPI;  // the NPI written in 2010AA, "" when none
};

}  // namespace slv837i
