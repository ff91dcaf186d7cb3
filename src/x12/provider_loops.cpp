// The claim provider loops 2310A, 2310B, 2310C and 2310E.
#include "x12/provider_loops.h"

#include "core/number_text.h"
#include "x12/code_tables.h"
#include "x12/segment.h"
#include "x12/taxonomy.h"

namespace slv837i {

namespace {

// A provider as the loops write it. Kind "1" selects the state licence instead of the secondary
// identifier.
struct Provider {
  std::string last, first, middle, suffix;
  std::string taxId, kind, secondaryId, licence, npi;
  const char* taxonomyLevel = "";
};

// Where each source record keeps these values (slot numbers; -1: the source has none).
struct ProviderSlots {
  int last, first, middle, suffix, taxId, kind, secondaryId, licence, npi;
};

constexpr ProviderSlots kOtherProviderSlots{4, 3, 5, 6, 31, 38, 2, 32, 41};
constexpr ProviderSlots kServicingProviderSlots{4, 3, 5, 6, 25, 32, 2, 26, 34};
constexpr ProviderSlots kReferralSlots{4, 3, 5, 6, 29, 36, 2, -1, 39};
constexpr ProviderSlots kOtherReferralSlots{4, 3, 5, 6, 31, 38, 2, -1, 41};

template <typename Record>
Provider FromSlots(const Record& record, const ProviderSlots& s, const char* taxonomyLevel) {
  auto at = [&](int slot) { return slot < 0 ? std::string() : record.slot[slot]; };
  return Provider{at(s.last),  at(s.first),       at(s.middle),  at(s.suffix), at(s.taxId),
                  at(s.kind),  at(s.secondaryId), at(s.licence), at(s.npi),    taxonomyLevel};
}

// The billing provider keeps its kind and secondary identifier on the insurance record.
Provider BillingProvider(const TopRecords& top) {
  const BProviderRec& b = top.provider;
  return Provider{b.sLastName(), b.sFirstName(), b.sMiddleInitial(), b.sSuffix(),
                  b.sTaxId(),    top.insurance.sPrvBillingIdFlag(),  top.insurance.sPrvGrid01(),
                  b.slot[25],    b.sNPI(),       "2"};
}

// NM1 of a person: entity code, entity type, the name, and the NPI when there is one.
Segment PersonName(const char* entity, const char* type, const Provider& p, bool withNPI) {
  Segment name("NM1");
  name << entity << type << Name{p.last, p.first, p.middle, p.suffix};
  if (withNPI) name << Identification{"XX", p.npi};
  return name;
}

bool IsNewYorkMedicaid(const RunState& run) { return run.LastTop.insurance.bPayerSKNY0; }

// The roles an other provider plays: attending or operating physician.
constexpr std::string_view kAttendingRole = "ATD";
constexpr std::string_view kOperatingRole = "OP";

}  // namespace

int16_t SetupAttendingPhysician(RunState& run) {
  return GuardedWrite(run, " SetupAttendingPhysician() ", [&]() -> int16_t {
    run.WriteLog("SetupAttendingPhysician()");
    const TopRecords& top = run.LastTop;
    const ChargeGroup& group = *run.g_LastGroup;
    const std::string& servicingMode = top.calcPref.sServicingProviderMode();
    const bool individualBilling = ValInt16(top.calcPref.sBillingLevel()) % 2 != 0;
    const bool servicingPresent = group.sProvider.Received();
    if (individualBilling && !(servicingMode == "2" && servicingPresent)) return 0;
    if (servicingMode == "0") return 0;

    // The attending provider: an other provider in the role "ATD"; otherwise the billing provider,
    // unless each charge's servicing provider attends (mode "2") and one is present.
    Provider p;
    if (group.oProvider.Received() && group.oProvider.slot[23] == kAttendingRole)
      p = FromSlots(group.oProvider, kOtherProviderSlots, "4");
    else if (!servicingPresent || servicingMode != "2")
      p = BillingProvider(top);
    else
      p = FromSlots(group.sProvider, kServicingProviderSlots, "1");
    // A loop without a name would leave its references to the loop before it.
    if (p.last.empty() && p.first.empty()) return 0;

    const InsuranceRec& insurance = top.insurance;
    const bool legacyIdsTaken = !run.gbNPILegacyDatePassed;
    LoopWriter loop(run);
    const char* entityType = group.referral.slot[40] == "1" ? "2" : "1";
    loop.Write(PersonName("71", entityType, p, !(IsNewYorkMedicaid(run) && legacyIdsTaken)));
    if (insurance.sAltPayerId() == "22326") loop.Write(Segment("PRV") << "AT" << "PXC" << PickTaxonomy(run, p.taxonomyLevel));
    const std::string_view payer = std::string_view(insurance.sAltPayerId()).substr(0, 5);
    if (payer != "SX065" && payer != "22326" && !p.taxId.empty() && legacyIdsTaken)
      loop.Write(Segment("REF") << "24" << p.taxId);
    if (p.npi.empty() || legacyIdsTaken) {
      if (p.kind != "1" && !p.secondaryId.empty()) loop.Write(Segment("REF") << "G2" << p.secondaryId);
      if (p.kind == "1" && !p.licence.empty()) loop.Write(Segment("REF") << "0B" << p.licence);
    }
    return loop.Status();
  });
}

int16_t SetupOtherPhysician(RunState& run) {
  return GuardedWrite(run, " SetupOtherPhysician() ", [&]() -> int16_t {
    run.WriteLog("SetupOtherPhysician()");
    const ChargeGroup& group = *run.g_LastGroup;
    Provider p;
    if (group.referral.Received()) p = FromSlots(group.referral, kReferralSlots, "3");
    else if (group.oReferral.Received()) p = FromSlots(group.oReferral, kOtherReferralSlots, "5");
    else return 0;
    if (p.last.empty()) return 0;

    LoopWriter loop(run);
    if (!loop.Write(PersonName("ZZ", "1", p, true))) return 3;
    if (run.gbNPILegacyDatePassed || p.kind == "1" || p.secondaryId.empty()) return loop.Status();
    const std::string& insuranceType = run.LastTop.insurance.sInsuranceType();
    std::string qualifier = PayerRefQualifier(insuranceType);
    if (qualifier.empty()) qualifier = "1B";
    if (qualifier == "1B" || insuranceType == "BCS") qualifier = "1A";
    loop.Write(Segment("REF") << qualifier << p.secondaryId);
    return loop.Status();
  });
}

namespace {

// 2310B: an other provider in the role "OP".
int16_t WriteOperatingPhysician(RunState& run) {
  const OProviderRec& o = run.g_LastGroup->oProvider;
  if (!o.Received() || o.slot[23] != kOperatingRole) return 0;
  LoopWriter loop(run);
  Segment name("NM1");
  name << "72" << "1" << Name{o.sLastName(), o.sFirstName(), Cut(o.sMiddleName(), 1)};
  if (!run.LastTop.insurance.sPraGrid08().starts_with("Y")) name << Identification{"XX", o.sNPI()};
  loop.Write(name);
  if (!run.gbNPILegacyDatePassed && !o.slot[33].empty()) loop.Write(Segment("REF") << "1G" << o.slot[33]);
  return loop.Status();
}

// 2310E: the facility of the claim's last charge.
int16_t WriteServiceFacility(RunState& run) {
  const FacilityRec& f = run.g_LastGroup->facility;
  if (!f.Received()) return 0;
  LoopWriter loop(run);
  Segment name("NM1");
  name << "77" << "2" << Name{Cut(f.sName(), 35)} << Identification{"XX", f.sNPI()};
  loop.Write(name);
  loop.Write(Street(f.sAddress1(), f.sAddress2()));
  loop.Write(Segment("N4") << f.sCity() << f.sState() << f.sZip());
  if (!run.gbNPILegacyDatePassed && !f.sGrid01().empty()) loop.Write(Segment("REF") << "N5" << f.sGrid01());
  return loop.Status();
}

}  // namespace

int16_t WriteClaimProviderLoops(RunState& run) {
  const InsuranceRec& insurance = run.LastTop.insurance;
  const bool ohioMedicare = insurance.bPayerSMOH0;
  const bool newYorkMedicaid = insurance.bPayerSKNY0;
  using Step = int16_t (*)(RunState&);
  const Step steps[] = {SetupAttendingPhysician, WriteOperatingPhysician, ohioMedicare ? SetupOtherPhysician : nullptr,
                        WriteServiceFacility, newYorkMedicaid ? SetupOtherPhysician : nullptr};
  int16_t status = 0;
  for (Step step : steps) {
    if (step == nullptr) continue;
    status = step(run);
    if (status == 3) return 3;
  }
  return status;
}

}  // namespace slv837i
