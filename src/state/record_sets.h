// The records the claim assembly compares: a set of top-level records (who bills, for whom, which
// payer, the preferences, the subscriber-level extension data) and a charge group (one charge with
// its extension data and satellite records). A run keeps a This and a Last copy of each.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/log_file.h"
#include "records/ambulance_rec.h"
#include "records/bprovider_rec.h"
#include "records/break_pref_rec.h"
#include "records/calc_pref_rec.h"
#include "records/charge_rec.h"
#include "records/chiropractor_rec.h"
#include "records/ext_data_rec.h"
#include "records/facility_rec.h"
#include "records/insurance_rec.h"
#include "records/oinsurance_rec.h"
#include "records/oprovider_rec.h"
#include "records/patient_rec.h"
#include "records/practice_rec.h"
#include "records/referral_rec.h"
#include "records/sprovider_rec.h"
#include "records/submitter_rec.h"
#include "records/subscriber_rec.h"
#include "slv837i/cc_form_info.h"

namespace slv837i {

struct TopRecords {
  PracticeRec practice;
  SubmitterRec submitter;
  BProviderRec provider;
  InsuranceRec insurance;
  CalcPrefRec calcPref;
  BreakPrefRec breakPref;
  PatientRec patient;
  SubscriberRec subscriber;
  std::array<ExtDataRec, 5> ext;  // records 5010, 5012, 5014, 5016, 5018 in that order

  // The extension slot of a top-level extension record type (5010 to 5018), or nullptr.
  ExtDataRec* ExtensionOfType(int recordType);
  const ExtDataRec* ExtensionOfType(int recordType) const {
    return const_cast<TopRecords*>(this)->ExtensionOfType(recordType);
  }
};

struct ChargeGroup {
  // The members a record of the group may fill, as bits of touched: only those are emptied again.
  enum Member : uint32_t {
    kCharge = 1u << 0,
    kAmbulance = 1u << 1,
    kChiropractor = 1u << 2,
    kSProvider = 1u << 3,
    kOProvider = 1u << 4,
    kReferral = 1u << 5,
    kOReferral = 1u << 6,
    kFacility = 1u << 7,
    kCCForms = 1u << 8,
    kExt = 1u << 9,          // kExt << i for extension slot i (0 to 9)
    kOInsurance = 1u << 19,  // kOInsurance << i for other insurance i (0 to 3)
  };
  uint32_t touched = 0;
  void Touch(uint32_t members) { touched |= members; }
  bool Touched(uint32_t member) const { return (touched & member) != 0; }

  ChargeRec charge;
  std::array<ExtDataRec, 10> ext;  // records 6020 to 6028 in slots 0 to 4, 6010 to 6018 in 5 to 9
  AmbulanceRec ambulance;
  ChiropractorRec chiropractor;
  SProviderRec sProvider;
  OProviderRec oProvider;
  ReferralRec referral;
  OReferralRec oReferral;
  FacilityRec facility;
  std::array<OInsuranceRec, 4> oInsurance;  // records 6310, 6320, 6330 fill the first three
  CCFormInfoArray ccForms;                  // the group's custom-form answers

  // Set when a Medicare payer follows the charge, with the text it carries.
  bool bFollowed = false;
  std::string sFollowedText;

  // The extension slot of a group-level extension record type (6010 to 6028), or nullptr.
  ExtDataRec* ExtensionOfType(int recordType);
  const ExtDataRec* ExtensionOfType(int recordType) const {
    return const_cast<ChargeGroup*>(this)->ExtensionOfType(recordType);
  }
};

// Empties every record of the group (those a record filled since it was last emptied) and starts
// a new custom-form list.
void ClearChargeGroup(ChargeGroup& group, LogFile& log);
// The same for the group being received, noted in the log.
void EmptyThisGroup(ChargeGroup& group, LogFile& log);

}  // namespace slv837i
