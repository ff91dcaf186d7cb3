// Loops 2000B, 2010BA, 2010BB and 2000C.
#include "x12/subscriber_loops.h"

#include <cmath>

#include "core/number_text.h"
#include "records/text_helpers.h"
#include "x12/code_tables.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

bool IsPropertyAndCasualty(const InsuranceRec& insurance) {
  return insurance.sInsuranceType() == "WCI" || insurance.sInsuranceType() == "NF";
}

// A birth date as CCYYMMDD, "00000000" when empty.
std::string BirthDate(std::string date) { return date.empty() ? "00000000" : DateToCCYYMMDD(date); }

std::string Gender(const std::string& gender) { return gender.empty() ? "U" : gender; }

// SBR01 of the billed insurance: primary, secondary or tertiary.
std::string PayerSequence(const ChargeRec& charge) {
  const double sequence = Val(charge.sBilledInsSeq());
  return sequence == 1 ? "P" : sequence == 2 ? "S" : "T";
}

// SBR09 of the billed insurance.
std::string FilingIndicator(std::string_view insuranceType) {
  std::string code = ClaimFilingIndicator(insuranceType);
  if (code == "MB") code = "MA";
  if (insuranceType == "NF") code = "AM";
  if (insuranceType == "WCI") code = "WC";
  return code;
}

bool IsDomestic(std::string_view country) {
  return country.empty() || country == "1.0" || country == "USA" || country == "US";
}

// The payer's reference qualifier: by insurance type, "1A" for the payers 22099 and 12x24 to
// 12x26, "G2" when the type gives none.
std::string PayerQualifier(const InsuranceRec& insurance) {
  const std::string& payerId = insurance.sPayerId();
  std::string qualifier = PayerRefQualifier(insurance.sInsuranceType());
  if (payerId.starts_with("22099")) qualifier = "1A";
  if (payerId.starts_with("12") && payerId.size() >= 5) {
    const std::string_view digits = std::string_view(payerId).substr(3, 2);
    if (digits == "24" || digits == "25" || digits == "26") qualifier = "1A";
  }
  if (qualifier.empty()) qualifier = "G2";
  return qualifier;
}

// Whether the billing entity has an identifier: the NPI of the practice (even billing level) or of
// the billing provider (odd).
bool BillingProviderHasIdentifier(const TopRecords& top) {
  const int16_t level = ValInt16(top.calcPref.sBillingLevel());
  return !(level % 2 == 0 ? top.practice.sNPI() : top.provider.sNPI()).empty();
}

}  // namespace

bool PatientLoopIsDue(const RunState& run) {
  const SubscriberRec& subscriber = run.LastTop.subscriber;
  return subscriber.sPatientLoopFlag() == "1" || subscriber.sRelationship() != "SLF";
}

int16_t WriteSubscriber(RunState& run) {
  return GuardedWrite(run, " WriteSubscriber() ", [&]() -> int16_t {
    run.WriteLog("@@ Writing Subscriber  LOOP 2000B ");
    const TopRecords& top = run.LastTop;
    const SubscriberRec& subscriber = top.subscriber;
    LoopWriter loop(run);
    // HL04 says whether a patient level follows, and it is "1" exactly when one does
    // (PatientLoopIsDue: the patient is not the subscriber, or the subscriber is not a person),
    // whatever the insurance type: a flag that announced a level not written, or hid one that
    // is, would break the HL tree.
    ++run.iHLCount;
    run.iSubscriberHL = run.iHLCount;
    if (!loop.Write(Segment("HL") << std::to_string(run.iHLCount) << "1" << "22" << (PatientLoopIsDue(run) ? "1" : "0")))
      return 3;
    loop.Write(Segment("SBR") << PayerSequence(run.g_LastGroup->charge)
                              << (subscriber.sRelationship() == "SLF" ? "18" : "") << subscriber.sPolicyNumber()
                              << "" << "" << "" << "" << "" << FilingIndicator(top.insurance.sInsuranceType()));
    return loop.Status();
  });
}

int16_t WriteSubscriberName(RunState& run) {
  return GuardedWrite(run, " WriteSubscriberName() ", [&]() -> int16_t {
    run.WriteLog("@@ Writing SubscriberName  LOOP 2010BA ");
    const TopRecords& top = run.LastTop;
    const SubscriberRec& s = top.subscriber;
    LoopWriter loop(run);
    const bool organisation = s.sPatientLoopFlag() == "1";
    if (organisation) {
      loop.Write(Segment("NM1") << "IL" << "2" << Name{top.patient.sOrgName()} << Identification{"MI", s.sMemberId()});
      loop.Write(Street(Cut(s.sAddress1(), 55), s.sAddress2().empty() ? "" : Cut(s.sAddress2(), 55)));
      Segment city("N4");
      city << s.sCity() << s.sState() << s.sZip();
      if (!IsDomestic(s.sCountry())) city << s.sCountry();
      loop.Write(city);
    } else {
      loop.Write(Segment("NM1") << "IL" << "1"
                                << Name{s.sLastName(), s.sFirstName(), Cut(s.sMiddleInitial(), 1), s.sSuffix()}
                                << Identification{"MI", s.sMemberId() + s.sMemberIdSuffix()});
      loop.Write(Segment("N3") << s.sAltAddress1());
      loop.Write(Segment("N4") << s.sAltCity() << s.sAltState() << s.sAltZip());
      const std::string& birthDate = !s.sBirthDate().empty() ? s.sBirthDate() : top.patient.sBirthDate();
      loop.Write(Segment("DMG") << "D8" << BirthDate(birthDate) << Gender(s.sGender()));
    }
    if (!organisation && s.sRelationship() == "SLF" && IsPropertyAndCasualty(top.insurance) &&
        !s.sPolicyNumber().empty())
      loop.Write(Segment("REF") << "Y4" << s.sPolicyNumber());
    return loop.Status();
  });
}

int16_t WritePayer(RunState& run) {
  return GuardedWrite(run, " WritePayer() ", [&]() -> int16_t {
    run.WriteLog("@@ Writing Payer  LOOP 2010BB ");
    const TopRecords& top = run.LastTop;
    const InsuranceRec& insurance = top.insurance;
    const bool hasIdentifier = BillingProviderHasIdentifier(top);
    LoopWriter loop(run);
    loop.Write(Segment("NM1") << "PR" << "2" << Name{Cut(insurance.sPayerName(), 35)} << "PI"
                              << (insurance.sPayerId().empty() ? "00000" : insurance.sPayerId()));
    loop.Write(Street(insurance.sAddress1(), insurance.sAddress2()));
    loop.Write(Segment("N4") << insurance.sCity() << insurance.sState() << insurance.sZip());

    // The payer's identifier of the billing entity, unless the payer takes only NPIs by now.
    const std::string qualifier = PayerQualifier(insurance);
    if (run.gbNPILegacyDatePassed && hasIdentifier) return loop.Status();
    // The identifier with the service location appended; without an identifier there is no REF,
    // whatever the location would add.
    const std::string& level = top.calcPref.sBillingLevel();
    const std::string& identifier =
        level == "0" || level == "3" || level == "4" ? insurance.sPraGrid01() : insurance.sPrvGrid01();
    if (identifier.empty()) return loop.Status();
    loop.Write(Segment("REF") << qualifier << identifier + std::string(Trim(run.LastLocator)));
    return loop.Status();
  });
}

int16_t WritePatient(RunState& run) {
  return GuardedWrite(run, " WritePatient() ", [&]() -> int16_t {
    run.WriteLog("@@ PAT  write patient LOOP 2000C");
    const TopRecords& top = run.LastTop;
    const PatientRec& p = top.patient;
    const SubscriberRec& subscriber = top.subscriber;
    LoopWriter loop(run);
    ++run.iHLCount;
    loop.Write(Segment("HL") << std::to_string(run.iHLCount) << std::to_string(run.iSubscriberHL) << "23" << "0");
    loop.Write(Segment("PAT") << PatientRelationshipCode(subscriber.sRelationship()));
    loop.Write(Segment("NM1") << "QC" << "1" << Name{p.sLastName(), p.sFirstName(), p.sMiddleName(), p.sSuffix()});
    loop.Write(Street(p.sAddress1(), p.sAddress2()));
    loop.Write(Segment("N4") << p.sCity() << p.sState() << p.sZip());
    loop.Write(Segment("DMG") << "D8" << BirthDate(p.sBirthDate()) << Gender(p.sGender()));
    if (IsPropertyAndCasualty(top.insurance) && !subscriber.sPolicyNumber().empty())
      loop.Write(Segment("REF") << "Y4" << subscriber.sPolicyNumber());
    return loop.Status();
  });
}

}  // namespace slv837i
