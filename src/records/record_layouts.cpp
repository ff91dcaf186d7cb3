// The record types whose fields a layout copies, in the order a run sends them.
#include "records/record_layout.h"

namespace slv837i {

std::span<const RecordLayoutEntry> RecordLayouts() {
  static constexpr RecordLayoutEntry kLayouts[] = {
      {"1000", "Practice", "PracticeRec", PracticeLayout, 0},
      {"1050", "Submitter", "SubmitterRec", SubmitterLayout, 0},
      {"2000", "Billing provider", "BProviderRec", BProviderLayout, 0},
      {"3000", "Insurance (the payer billed)", "InsuranceRec", InsuranceLayout, 0},
      {"3100", "Calculation preferences", "CalcPrefRec", CalcPrefLayout, 0},
      {"3101", "Break preferences", "BreakPrefRec", BreakPrefLayout, 0},
      {"4000", "Patient", "PatientRec", PatientLayout, 0},
      {"5000", "Subscriber", "SubscriberRec", SubscriberLayout, 0},
      {"6000", "Charge", "ChargeRec", ChargeLayout, 0},
      {"6050", "Ambulance data", "AmbulanceRec", AmbulanceLayout, 0},
      {"6060", "Chiropractic data", "ChiropractorRec", ChiropractorLayout, 0},
      {"6100", "Servicing provider", "SProviderRec", SProviderLayout, 0},
      {"6110, 6130", "Other provider, other referring provider", "OProviderRec", OProviderLayout, 39},
      {"6120", "Referring provider", "ReferralRec", ReferralLayout, 37},
      {"6200", "Service facility", "FacilityRec", FacilityLayout, 0},
      {"6310, 6320, 6330", "Other insurance (a further payer of the charge)", "OInsuranceRec", OInsuranceLayout, 0},
  };
  return kLayouts;
}

}  // namespace slv837i
