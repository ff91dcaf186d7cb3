// Loops 2010AA (billing provider name, address, identifiers, contact) and 2010AB (pay-to address).
#include "x12/billing_provider_loops.h"

#include "core/number_text.h"
#include "x12/code_tables.h"
#include "x12/segment.h"

namespace slv837i {

namespace {

// What 2010AA and 2010AB write for the billing entity, taken from the practice or the billing
// provider.
struct EntityValues {
  BillingEntity entity;
  std::string nm102;          // "2" organisation, "1" person
  std::string middleInitial;  // person only
  std::string suffix;         // person only
  std::string taxQualifier;   // "24" tax identifier, "34" social security number
  std::string npi;
  std::string payToAddress1, payToAddress2, payToCity, payToState, payToZip, country;
};

EntityValues Organisation(const TopRecords& top) {
  const PracticeRec& p = top.practice;
  EntityValues v;
  v.nm102 = "2";
  v.entity = BillingEntity{Cut(p.sName(), 60), "", p.sAddress1(), p.sAddress2(), p.sCity(), p.sState(), p.sZip(),
                           p.sPhoneArea(), p.sPhone(), p.sPhoneExt(), p.sTaxId(), top.insurance.sPraGrid01(), ""};
  v.taxQualifier = "24";
  v.npi = p.sNPI();
  v.payToAddress1 = p.sPayToAddress1();
  v.payToAddress2 = p.sPayToAddress2();
  v.payToCity = p.sPayToCity();
  v.payToState = p.sPayToState();
  v.payToZip = p.sPayToZip();
  v.country = p.sCountry();
  return v;
}

EntityValues Person(const TopRecords& top) {
  const BProviderRec& b = top.provider;
  EntityValues v;
  v.nm102 = "1";
  const bool hasTaxId = !b.sTaxId().empty();
  v.entity = BillingEntity{Cut(b.sLastName(), 60), Cut(b.sFirstName(), 35), b.sAddress1(), b.sAddress2(), b.sCity(),
                           b.sState(), b.sZip(), b.sPhoneArea(), b.sPhone(), b.sPhoneExt(),
                           hasTaxId ? b.sTaxId() : b.sSSN(), top.insurance.sPrvGrid01(), ""};
  v.middleInitial = Cut(b.sMiddleInitial(), 1);
  v.suffix = Cut(b.sSuffix(), 10);
  v.taxQualifier = hasTaxId ? "24" : "34";
  v.npi = b.sNPI();
  v.payToAddress1 = b.sPayToAddress1();
  v.payToAddress2 = b.sPayToAddress2();
  v.payToCity = b.sPayToCity();
  v.payToState = b.sPayToState();
  v.payToZip = b.sPayToZip();
  v.country = b.sCountry();
  return v;
}

// The NPIs of the practice and the billing provider are left out for New York Medicaid while its
// legacy identifiers are still taken, and for practices whose category of service is 269.
void SuppressNPIs(RunState& run) {
  const InsuranceRec& insurance = run.LastTop.insurance;
  bool suppress = false;
  if (insurance.bPayerSKNY0 && !run.gbNPILegacyDatePassed) {
    run.WriteLog("Setting Practice & Provider NPI to space, because stopdate has not passed");
    suppress = true;
  }
  if (Val(insurance.sPraGrid07()) == 269) {
    run.WriteLog("Setting Practice & Provider NPI to space, because PracticeOverride#7 is 269");
    suppress = true;
  }
  if (!suppress) return;
  run.LastTop.practice.sNPI().clear();
  run.LastTop.provider.sNPI().clear();
}

// NM1*85 with its identification: the NPI, or the tax identifier where the NPI is missing
// (organisation) or either (person); with the legacy override no identification at all. The
// identifier not written here is held for the tax-identifier REF.
struct NameIdentification {
  std::string nm108, nm109;
  std::string heldTaxId;  // for REF EI or SY; "" when none follows
};

NameIdentification IdentificationOf(const EntityValues& v, bool legacyOverride, bool organisation) {
  const std::string& taxId = v.entity.sTaxId;
  if (!v.npi.empty()) {
    if (legacyOverride) return {"", "", taxId};
    return {"XX", v.npi, organisation ? taxId : ""};
  }
  if (legacyOverride) return {"", "", taxId};
  if (taxId.empty()) return {};
  return {v.taxQualifier, taxId, ""};
}

// REF01 of the payer's identifier of the billing entity: from the insurance type, except for the
// payers 12B76 and 12B35, which take "1A" (Blue Cross) or "G2".
std::string LegacyQualifier(const InsuranceRec& insurance) {
  std::string qualifier = PayerRefQualifier(insurance.sInsuranceType());
  if (insurance.bPayer12B76 || insurance.bPayer12B35)
    qualifier = insurance.sInsuranceType() == "BCS" || qualifier == "1B" ? "1A" : "G2";
  return qualifier;
}

bool PracticeLevel(const std::string& billingLevel) {
  return billingLevel == "0" || billingLevel == "3" || billingLevel == "4";
}

void Write2010AA(LoopWriter& loop, RunState& run, EntityValues& v) {
  const TopRecords& top = run.LastTop;
  const InsuranceRec& insurance = top.insurance;
  const bool organisation = run.bBillingAsPractice;
  const bool legacyOverride = insurance.sPraGrid08().starts_with("Y");

  const NameIdentification id = IdentificationOf(v, legacyOverride, organisation);
  // The organisation's NPI is its billing NPI even when the override keeps it out of NM1.
  v.entity.sBillingNPI = organisation || id.nm108 == "XX" ? v.npi : "";
  Segment name("NM1");
  name << "85" << v.nm102 << Name{v.entity.sName, v.entity.sFirstName, v.middleInitial, v.suffix}
       << Identification{id.nm108, id.nm109};
  loop.Write(name);

  loop.Write(Street(v.entity.sAddress1, v.entity.sAddress2));
  loop.Write(Segment("N4") << v.entity.sCity << v.entity.sState << (v.entity.sZip.empty() ? "00000" : v.entity.sZip));

  if (!id.heldTaxId.empty()) loop.Write(Segment("REF") << (v.taxQualifier == "34" ? "SY" : "EI") << id.heldTaxId);

  const std::string& site = !insurance.sPraGrid05().empty() ? insurance.sPraGrid05() : top.submitter.sDefaultSiteId();
  if (!site.empty()) loop.Write(Segment("REF") << "G5" << site);

  const std::string qualifier = LegacyQualifier(insurance);
  bool wroteG2 = false;
  if (!qualifier.empty() && !run.gbNPILegacyDatePassed) {
    const std::string& value =
        PracticeLevel(top.calcPref.sBillingLevel()) ? insurance.sPraGrid01() : insurance.sPrvGrid01();
    loop.Write(Segment("REF") << qualifier << (value.empty() ? "00000" : value));
    wroteG2 = qualifier == "G2";
  }
  if ((insurance.bPayer12B76 || insurance.bPayer12B35) && wroteG2) loop.Write(Segment("REF") << "G5" << "0001");
  if (!insurance.sPrvGrid02().empty()) loop.Write(Segment("REF") << "1C" << insurance.sPrvGrid02());

  if (!v.entity.sPhone.empty()) {
    Segment contact("PER");
    contact << "IC" << "ANYONE" << "TE" << v.entity.sPhoneArea + v.entity.sPhone;
    if (!v.entity.sPhoneExt.empty()) contact << "EX" << v.entity.sPhoneExt;
    loop.Write(contact);
  }
}

void Write2010AB(LoopWriter& loop, const EntityValues& v) {
  if (v.payToAddress1.empty()) return;
  loop.Write(Segment("NM1") << "87" << v.nm102);
  loop.Write(Street(v.payToAddress1, v.payToAddress2));
  Segment city("N4");
  city << v.payToCity << v.payToState << v.payToZip;
  if (!v.country.empty() && v.country != "1.0" && v.country != "USA") city << v.country;
  loop.Write(city);
}

}  // namespace

int16_t WriteBillingProviderLoops(RunState& run) {
  SuppressNPIs(run);
  EntityValues values = run.bBillingAsPractice ? Organisation(run.LastTop) : Person(run.LastTop);
  LoopWriter loop(run);
  Write2010AA(loop, run, values);
  run.billingEntity = values.entity;
  Write2010AB(loop, values);
  return loop.Status();
}

}  // namespace slv837i
