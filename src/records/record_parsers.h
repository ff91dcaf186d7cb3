// The parsers of the top-level records and of the charge record. Each fills its record structure
// from the record text and returns 0, or 3 after a failure that it has queued for the host and
// logged; slots filled before a failure keep their new values.
#pragma once

#include <cstdint>
#include <string>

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
#include "records/parse_context.h"
#include "records/patient_rec.h"
#include "records/practice_rec.h"
#include "records/referral_rec.h"
#include "records/sprovider_rec.h"
#include "records/submitter_rec.h"
#include "records/subscriber_rec.h"
#include "slv837i/cc_form_info.h"

namespace slv837i {

int16_t ParsePracticeRec(const ParseContext& context, const std::string& sRec, PracticeRec& practice);
int16_t ParseSubmitterRec(const ParseContext& context, const std::string& sRec, SubmitterRec& submitter);
int16_t ParseBProviderRec(const ParseContext& context, const std::string& sRec, BProviderRec& provider);
// Also sets the practice's NPI to the alternate NPI of (practice, provider, this insurance).
int16_t ParseInsuranceRec(const ParseContext& context, const std::string& sRec, InsuranceRec& insurance,
                          PracticeRec& practice, const BProviderRec& provider);
int16_t ParseCalcPrefRec(const ParseContext& context, const std::string& sRec, CalcPrefRec& calcPref);
int16_t ParseBreakPrefRec(const ParseContext& context, const std::string& sRec, BreakPrefRec& breakPref);
int16_t ParsePatientRec(const ParseContext& context, const std::string& sRec, PatientRec& patient);
int16_t ParseSubscriberRec(const ParseContext& context, const std::string& sRec, SubscriberRec& subscriber);
int16_t ExtDataStruct(const ParseContext& context, const std::string& sRec, ExtDataRec& ext);

// The followed marker of a charge group: set when a Medicare payer follows the charge.
struct FollowedMarker {
  bool& bFollowed;
  std::string& sFollowedText;
};

// The insurance decides, through its ICD-10 readiness, which diagnoses the charge carries.
int16_t ParseChargeRec(const ParseContext& context, const std::string& sRec, ChargeRec& charge,
                       const InsuranceRec& insurance, FollowedMarker followed);

// The satellite records of a charge. The gated person records (other provider, referral, other
// referral) return 0 at once, leaving the record as it was, when their gate field is not "1".
int16_t ParseSProviderRec(const ParseContext& context, const std::string& sRec, SProviderRec& provider);
int16_t ParseOProviderRec(const ParseContext& context, const std::string& sRec, OProviderRec& provider);
int16_t ParseReferralRec(const ParseContext& context, const std::string& sRec, ReferralRec& referral);
int16_t ParseOReferralRec(const ParseContext& context, const std::string& sRec, OReferralRec& referral);
int16_t ParseFacilityRec(const ParseContext& context, const std::string& sRec, FacilityRec& facility);
// A Medicare payer ("MCA") following the charge sets the group's followed marker, with the
// charge's second revenue code as its text.
int16_t ParseOInsuranceRec(const ParseContext& context, const std::string& sRec, OInsuranceRec& insurance,
                           FollowedMarker followed, const ChargeRec& charge);
// Appends the record's question and answer to the group's custom-form list.
int16_t ParseCCFormRec(const ParseContext& context, const std::string& sRec, CCFormInfoArray& forms);
int16_t ParseAmbulanceRec(const ParseContext& context, const std::string& sRec, AmbulanceRec& ambulance);
int16_t ParseChiropractorRec(const ParseContext& context, const std::string& sRec, ChiropractorRec& chiropractor);

// Empties the referral and notes it in the log.
void ClearReferralStruct(ReferralRec& referral, LogFile& log);
// The log line of an emptied referral (level 2), for a referral that was already empty.
void NoteReferralCleared(LogFile& log);

// Chooses the charge's diagnosis code set (ICD-9 or ICD-10) and fills its selected diagnoses.
void SelectDiagnosisCodeSet(const ParseContext& context, ChargeRec& charge, const InsuranceRec& insurance);

// Sets every payer flag of the insurance from its payer identifier.
void SetPayerFlags(InsuranceRec& insurance);

}  // namespace slv837i
