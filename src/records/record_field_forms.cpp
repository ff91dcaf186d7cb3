// The form tables: for each record type, every field that reaches the claim file or decides a
// rule, with its form, whether it must hold a value, and the element it ends up in; then the
// extension-data codes the writers read. Fields not listed are carried and not read.
#include "records/field_forms.h"

namespace slv837i {

namespace {

using F = FieldForm;
constexpr bool kRequired = true;
constexpr bool kOptional = false;

constexpr FieldSpec kPractice[] = {
    {1, F::kIdentifier, kOptional, "practice id", ""},
    {2, F::kName, kOptional, "practice name", "2010AA NM103"},
    {3, F::kText, kOptional, "address line 1", "2010AA N301"},
    {4, F::kText, kOptional, "address line 2", "2010AA N302"},
    {5, F::kText, kOptional, "city", "2010AA N401"},
    {6, F::kState, kOptional, "state", "2010AA N402"},
    {7, F::kZip, kOptional, "ZIP code", "2010AA N403"},
    {8, F::kPhone, kOptional, "telephone area code", "2010AA PER04", 9},
    {9, F::kPhone, kOptional, "telephone", "2010AA PER04"},
    {10, F::kPhone, kOptional, "telephone extension", "2010AA PER06"},
    {13, F::kTaxId, kOptional, "tax identifier", "2010AA REF02"},
    {17, F::kTypeOfBill, kOptional, "type of bill", "2300 CLM05-1"},
    {18, F::kCode, kOptional, "admission type", "2300 CL101"},
    {19, F::kCode, kOptional, "admission source", "2300 CL102"},
    {22, F::kTaxonomy, kOptional, "taxonomy", "2000A PRV03"},
    {24, F::kNPI, kOptional, "NPI", "2010AA NM109"},
    {25, F::kCountry, kOptional, "country", "2010AB N404"},
    {27, F::kText, kOptional, "pay-to address line 1", "2010AB N301"},
    {28, F::kText, kOptional, "pay-to address line 2", "2010AB N302"},
    {29, F::kText, kOptional, "pay-to city", "2010AB N401"},
    {30, F::kState, kOptional, "pay-to state", "2010AB N402"},
    {31, F::kZip, kOptional, "pay-to ZIP code", "2010AB N403"},
};

constexpr FieldSpec kSubmitter[] = {
    // The submitter id is also the interchange's and the group's sender (ISA06, GS02: 15).
    {1, F::kIdentifier, kRequired, "submitter id", "1000A NM109", 0, 15},
    {2, F::kCode, kOptional, "output option", ""},
    {3, F::kName, kOptional, "submitter name", "1000A NM103"},
    {10, F::kText, kOptional, "contact name", "1000A PER02"},
    {11, F::kPhone, kOptional, "contact telephone area code", "1000A PER04", 12},
    {12, F::kPhone, kOptional, "contact telephone", "1000A PER04"},
    {16, F::kIdentifier, kOptional, "interchange password", "", 0, 10},
    {23, F::kCode, kOptional, "acknowledgment requested", "", 0, 1},
    {25, F::kIdentifier, kOptional, "site id", "2010AA REF02"},
    {31, F::kCode, kOptional, "identifier switch", "", 0, 2},
    {33, F::kIdentifier, kOptional, "group sender id", "GS_LOOP GS02"},
    {34, F::kIdentifier, kOptional, "group receiver id", "GS_LOOP GS03"},
};

constexpr FieldSpec kBillingProvider[] = {
    {1, F::kIdentifier, kOptional, "provider id", ""},
    {2, F::kName, kOptional, "first name", "2010AA NM104"},
    {3, F::kName, kOptional, "last name", "2010AA NM103"},
    {4, F::kName, kOptional, "middle initial", "2010AA NM105"},
    {5, F::kName, kOptional, "name suffix", "2010AA NM107"},
    {7, F::kTaxId, kOptional, "social security number", "2010AA NM109"},
    {10, F::kText, kOptional, "address line 1", "2010AA N301"},
    {11, F::kText, kOptional, "address line 2", "2010AA N302"},
    {12, F::kText, kOptional, "city", "2010AA N401"},
    {13, F::kState, kOptional, "state", "2010AA N402"},
    {14, F::kZip, kOptional, "ZIP code", "2010AA N403"},
    {15, F::kPhone, kOptional, "telephone area code", "2010AA PER04", 16},
    {16, F::kPhone, kOptional, "telephone", "2010AA PER04"},
    {17, F::kPhone, kOptional, "telephone extension", "2010AA PER06"},
    {24, F::kTaxId, kOptional, "tax identifier", "2010AA NM109"},
    {25, F::kIdentifier, kOptional, "state licence", "2310A REF02"},
    {27, F::kNPI, kOptional, "NPI", "2010AA NM109"},
    {34, F::kTaxonomy, kOptional, "taxonomy", "2000A PRV03"},
    {35, F::kCountry, kOptional, "country", "2010AB N404"},
    {37, F::kText, kOptional, "pay-to address line 1", "2010AB N301"},
    {38, F::kText, kOptional, "pay-to address line 2", "2010AB N302"},
    {39, F::kText, kOptional, "pay-to city", "2010AB N401"},
    {40, F::kState, kOptional, "pay-to state", "2010AB N402"},
    {41, F::kZip, kOptional, "pay-to ZIP code", "2010AB N403"},
};

constexpr FieldSpec kInsurance[] = {
    {1, F::kIdentifier, kOptional, "insurance id", ""},
    {2, F::kIdentifier, kOptional, "payer id", "2010BB NM109"},
    {3, F::kName, kOptional, "payer name", "2010BB NM103"},
    {4, F::kText, kOptional, "address line 1", "2010BB N301"},
    {5, F::kText, kOptional, "address line 2", "2010BB N302"},
    {6, F::kText, kOptional, "city", "2010BB N401"},
    {7, F::kState, kOptional, "state", "2010BB N402"},
    {8, F::kZip, kOptional, "ZIP code", "2010BB N403"},
    {14, F::kIdentifier, kOptional, "delay reason", "", 0, 10},
    // The payer's numbers take a locator of up to ten characters after them in REF02 (50).
    {17, F::kIdentifier, kOptional, "payer's number of the practice", "2010BB REF02", 0, 40},
    {18, F::kIdentifier, kOptional, "payer's number of the provider", "2010BB REF02", 0, 40},
    {19, F::kCode, kOptional, "insurance type", "", 0, 3},
    {22, F::kCode, kOptional, "procedure code flag", "", 0, 3},
    {23, F::kIdentifier, kOptional, "patient status", "", 0, 10},
    {25, F::kTypeOfBill, kOptional, "type of bill", "2300 CLM05-1"},
    {26, F::kCode, kOptional, "admission type", "2300 CL101"},
    {27, F::kCode, kOptional, "admission source", "2300 CL102"},
    {28, F::kIdentifier, kOptional, "site id", "2010AA REF02"},
    {29, F::kIdentifier, kOptional, "provider's payer number", "2010AA REF02"},
    {31, F::kCode, kOptional, "no billing NPI flag", "", 0, 3},
    {34, F::kCode, kOptional, "billing identifier kind", "", 0, 1},
    {36, F::kIdentifier, kOptional, "alternate payer id", "2010BB NM109"},
    {48, F::kCode, kOptional, "locator", "", 0, 10},
    {49, F::kCode, kOptional, "NPI suppression code", "", 0, 3},
    {50, F::kCode, kOptional, "legacy identifier override", "", 0, 3},
};

constexpr FieldSpec kCalcPref[] = {
    {1, F::kCode, kOptional, "claim option", "", 0, 1},
    {6, F::kCount, kOptional, "billing level", "", 0, 2},
    {7, F::kCount, kOptional, "servicing provider mode", "", 0, 2},
    {13, F::kCount, kOptional, "facility use", "", 0, 2},
};

constexpr FieldSpec kBreakPref[] = {
    {4, F::kCode, kOptional, "break on case", "", 0, 1},
    {5, F::kCode, kOptional, "break on referral", "", 0, 1},
    {7, F::kCode, kOptional, "break on insurance action", "", 0, 1},
    {8, F::kCode, kOptional, "break on approval", "", 0, 1},
    {9, F::kCode, kOptional, "break on type of service", "", 0, 1},
    {10, F::kCode, kOptional, "break on place of service", "", 0, 1},
    {11, F::kCode, kOptional, "break on encounter", "", 0, 1},
    {12, F::kCode, kOptional, "break on procedure", "", 0, 1},
    {13, F::kCode, kOptional, "break on modifiers", "", 0, 1},
    {14, F::kCode, kOptional, "break on primary diagnosis", "", 0, 1},
    {15, F::kCode, kOptional, "break on any diagnosis", "", 0, 1},
    {16, F::kCode, kOptional, "break on onset", "", 0, 1},
    {17, F::kCode, kOptional, "break on admission date", "", 0, 1},
    {18, F::kCode, kOptional, "break on discharge date", "", 0, 1},
    {19, F::kCode, kOptional, "break on operative report", "", 0, 1},
    {20, F::kCode, kOptional, "break on anesthesia units", "", 0, 1},
    {21, F::kCode, kOptional, "break on anesthesia type", "", 0, 1},
    {22, F::kCode, kOptional, "break on capitation", "", 0, 1},
    {23, F::kCode, kOptional, "break on month", "", 0, 1},
    {24, F::kCode, kOptional, "a claim for every charge", "", 0, 1},
};

constexpr FieldSpec kPatient[] = {
    {1, F::kIdentifier, kRequired, "patient account", "2300 CLM01"},
    {3, F::kName, kOptional, "first name", "2010CA NM104"},
    {4, F::kName, kOptional, "last name", "2010CA NM103"},
    {5, F::kName, kOptional, "middle name", "2010CA NM105"},
    {6, F::kName, kOptional, "name suffix", "2010CA NM107"},
    {8, F::kDate, kOptional, "birth date", "2010CA DMG02"},
    {10, F::kCode, kOptional, "gender", "2010CA DMG03"},
    {19, F::kName, kOptional, "organisation name", "2010BA NM103"},
    {31, F::kText, kOptional, "address line 1", "2010CA N301"},
    {32, F::kText, kOptional, "address line 2", "2010CA N302"},
    {33, F::kText, kOptional, "city", "2010CA N401"},
    {34, F::kState, kOptional, "state", "2010CA N402"},
    {35, F::kZip, kOptional, "ZIP code", "2010CA N403"},
};

constexpr FieldSpec kSubscriber[] = {
    {4, F::kIdentifier, kOptional, "member id", "2010BA NM109", 5},
    {5, F::kIdentifier, kOptional, "member id suffix", "2010BA NM109"},
    {6, F::kIdentifier, kOptional, "policy or group number", "2000B SBR03"},
    {10, F::kCode, kOptional, "assignment of benefits", "", 0, 1},
    {11, F::kCode, kOptional, "release of information", "", 0, 1},
    {13, F::kFreeText, kOptional, "bill instructions", ""},
    {15, F::kCode, kOptional, "relationship to the patient", "", 0, 3},
    {18, F::kName, kOptional, "first name", "2010BA NM104"},
    {19, F::kName, kOptional, "last name", "2010BA NM103"},
    {20, F::kName, kOptional, "middle initial", "2010BA NM105"},
    {21, F::kName, kOptional, "name suffix", "2010BA NM107"},
    {23, F::kDate, kOptional, "birth date", "2010BA DMG02"},
    {25, F::kCode, kOptional, "gender", "2010BA DMG03"},
    {35, F::kText, kOptional, "address line 1", "2010BA N301"},
    {36, F::kText, kOptional, "address line 2", "2010BA N302"},
    {37, F::kText, kOptional, "city", "2010BA N401"},
    {38, F::kStateCountry, kOptional, "state and country", "2010BA N402"},
    {39, F::kZip, kOptional, "ZIP code", "2010BA N403"},
    {46, F::kText, kOptional, "address line 1 (person)", "2010BA N301"},
    {48, F::kText, kOptional, "city (person)", "2010BA N401"},
    {49, F::kState, kOptional, "state (person)", "2010BA N402"},
    {50, F::kZip, kOptional, "ZIP code (person)", "2010BA N403"},
};

constexpr FieldSpec kCharge[] = {
    {1, F::kCount, kOptional, "charge number", ""},
    {3, F::kCount, kOptional, "charge sequence", ""},
    // The procedure code is also the principal procedure (HI01-2, at most 30 characters).
    {6, F::kProcedure, kOptional, "procedure code", "2400 SV202-2", 0, 30},
    {7, F::kFreeText, kOptional, "procedure text", ""},
    {8, F::kCode, kOptional, "NDC code", "2410 LIN03"},
    {9, F::kFreeText, kOptional, "case id", ""},
    {13, F::kModifier, kOptional, "modifier 1", "2400 SV202-3"},
    {16, F::kModifier, kOptional, "modifier 2", "2400 SV202-4"},
    {19, F::kModifier, kOptional, "modifier 3", "2400 SV202-5"},
    {22, F::kFreeText, kOptional, "type of service", ""},
    {25, F::kCode, kOptional, "place of service", "", 0, 2},
    {28, F::kDiagnosis, kOptional, "ICD-9 diagnosis 1", "2300 HI01-2"},
    {31, F::kDiagnosis, kOptional, "ICD-9 diagnosis 2", "2300 HI01-2"},
    {34, F::kDiagnosis, kOptional, "ICD-9 diagnosis 3", "2300 HI01-2"},
    {37, F::kDiagnosis, kOptional, "ICD-9 diagnosis 4", "2300 HI01-2"},
    {40, F::kDiagnosis, kOptional, "ICD-9 diagnosis 5", "2300 HI01-2"},
    {42, F::kUnits, kRequired, "units", "2400 SV205"},
    {43, F::kAmount, kRequired, "charge amount", "2400 SV203"},
    {45, F::kFreeText, kOptional, "encounter", ""},
    {46, F::kFreeText, kOptional, "anesthesia type", ""},
    {48, F::kCode, kOptional, "onset type", "", 0, 3},
    {50, F::kDate, kOptional, "onset date", "2300 HI01-4"},
    {51, F::kDate, kOptional, "admission date", "2300 DTP03"},
    {52, F::kDate, kOptional, "discharge date", ""},
    {53, F::kDate, kRequired, "service date", "2400 DTP03", 0, 0, 55},
    {55, F::kDate, kOptional, "service end date", "2400 DTP03"},
    {57, F::kFreeText, kOptional, "anesthesia units", ""},
    {58, F::kFreeText, kOptional, "operative report", ""},
    {59, F::kFreeText, kOptional, "capitated", ""},
    {61, F::kIdentifier, kOptional, "primary approval", "2300 REF02"},
    {62, F::kIdentifier, kOptional, "secondary approval", "2300 REF02"},
    {63, F::kRevenueCode, kRequired, "revenue code", "2400 SV201", 0, 0, 86},
    {69, F::kCode, kOptional, "insurance action", "", 0, 1},
    {70, F::kBillingSequence, kRequired, "billed insurance", ""},
    {71, F::kFreeText, kOptional, "bill instructions", ""},
    {84, F::kModifierList, kOptional, "extra modifiers", "2400 SV202-3"},
    {85, F::kCode, kOptional, "therapy flags", "", 0, 4},
    {86, F::kRevenueCode, kOptional, "alternate revenue code", "2400 SV201"},
    {87, F::kIdentifier, kOptional, "clinical trial number", "2300 REF02"},
    {98, F::kCode, kOptional, "void flag", "", 0, 1},
    {99, F::kIdentifier, kOptional, "payer claim number", "2300 REF02"},
    {116, F::kModifier, kOptional, "modifier 4", "2400 SV202-6"},
    {122, F::kQuantity, kOptional, "drug quantity", "2410 CTP04"},
    {123, F::kCode, kOptional, "drug unit", "2410 CTP05-1"},
    {129, F::kDiagnosis, kOptional, "ICD-10 diagnosis 1", "2300 HI01-2"},
    {131, F::kDiagnosis, kOptional, "ICD-10 diagnosis 2", "2300 HI01-2"},
    {133, F::kDiagnosis, kOptional, "ICD-10 diagnosis 3", "2300 HI01-2"},
    {135, F::kDiagnosis, kOptional, "ICD-10 diagnosis 4", "2300 HI01-2"},
    {137, F::kDiagnosis, kOptional, "ICD-10 diagnosis 5", "2300 HI01-2"},
};

constexpr FieldSpec kCustomForm[] = {
    {1, F::kIdentifier, kOptional, "form", "", 0, 10},
    {2, F::kIdentifier, kOptional, "question", "", 0, 30},
    {3, F::kPlainText, kOptional, "answer", "", 0, 50},
};

constexpr FieldSpec kServicingProvider[] = {
    {1, F::kIdentifier, kOptional, "provider id", ""},
    {2, F::kIdentifier, kOptional, "secondary identifier", "2310A REF02"},
    {3, F::kName, kOptional, "first name", "2310A NM104"},
    {4, F::kName, kOptional, "last name", "2310A NM103"},
    {5, F::kName, kOptional, "middle name", "2310A NM105"},
    {6, F::kName, kOptional, "name suffix", "2310A NM107"},
    {25, F::kTaxId, kOptional, "tax identifier", "2310A REF02"},
    {26, F::kIdentifier, kOptional, "state licence", "2310A REF02"},
    {30, F::kCode, kOptional, "no NPI flag", "", 0, 3},
    {32, F::kCode, kOptional, "identifier kind", "", 0, 1},
    {33, F::kTaxonomy, kOptional, "taxonomy", "2310A PRV03"},
    {34, F::kNPI, kOptional, "NPI", "2310A NM109"},
};

constexpr FieldSpec kOtherProvider[] = {
    {2, F::kIdentifier, kOptional, "secondary identifier", "2310A REF02"},
    {3, F::kName, kOptional, "first name", "2310A NM104"},
    {4, F::kName, kOptional, "last name", "2310A NM103"},
    {23, F::kCode, kOptional, "role", "", 0, 3},
    {31, F::kTaxId, kOptional, "tax identifier", "2310A REF02"},
    {32, F::kIdentifier, kOptional, "state licence", "2310A REF02"},
    {34, F::kCode, kOptional, "no NPI flag", "", 0, 3},
    {38, F::kCode, kOptional, "identifier kind", "", 0, 1},
    {40, F::kTaxonomy, kOptional, "taxonomy", "2310A PRV03"},
    {41, F::kNPI, kOptional, "NPI", "2310A NM109"},
};

constexpr FieldSpec kReferral[] = {
    {1, F::kIdentifier, kOptional, "provider id", ""},
    {2, F::kIdentifier, kOptional, "secondary identifier", "2310F REF02"},
    {3, F::kName, kOptional, "first name", "2310F NM104"},
    {4, F::kName, kOptional, "last name", "2310F NM103"},
    {32, F::kCode, kOptional, "no NPI flag", "", 0, 3},
    {36, F::kCode, kOptional, "identifier kind", "", 0, 1},
    {39, F::kNPI, kOptional, "NPI", "2310F NM109"},
    {40, F::kCode, kOptional, "attending is an organisation", "", 0, 1},
};

constexpr FieldSpec kFacility[] = {
    {1, F::kIdentifier, kOptional, "facility id", ""},
    {2, F::kIdentifier, kOptional, "secondary identifier", "2310E REF02"},
    {3, F::kName, kOptional, "facility name", "2310E NM103"},
    {4, F::kText, kOptional, "address line 1", "2310E N301"},
    {5, F::kText, kOptional, "address line 2", "2310E N302"},
    {6, F::kText, kOptional, "city", "2310E N401"},
    {7, F::kState, kOptional, "state", "2310E N402"},
    {8, F::kZip, kOptional, "ZIP code", "2310E N403"},
    {15, F::kCode, kOptional, "locator", "", 0, 10},
    {18, F::kNPI, kOptional, "NPI", "2310E NM109"},
};

constexpr FieldSpec kOtherInsurance[] = {
    {1, F::kIdentifier, kOptional, "insurance id", ""},
    {2, F::kIdentifier, kOptional, "payer id", "2330B NM109"},
    {3, F::kName, kOptional, "payer name", "2330B NM103"},
    {4, F::kIdentifier, kOptional, "member id", "2330A NM109", 5},
    {5, F::kIdentifier, kOptional, "member id suffix", "2330A NM109"},
    {6, F::kIdentifier, kOptional, "policy or group number", "2320 SBR03"},
    {10, F::kCode, kOptional, "assignment of benefits", "", 0, 1},
    {11, F::kCode, kOptional, "release of information", "", 0, 1},
    {14, F::kCode, kOptional, "relationship to the patient", "", 0, 3},
    {17, F::kName, kOptional, "first name", "2330A NM104"},
    {18, F::kName, kOptional, "last name", "2330A NM103"},
    {19, F::kName, kOptional, "middle name", "2330A NM105"},
    {20, F::kName, kOptional, "name suffix", "2330A NM107"},
    {21, F::kAmount, kOptional, "allowed amount", "2320 AMT02"},
    {22, F::kAmount, kOptional, "paid amount", "2320 AMT02"},
    {41, F::kText, kOptional, "address line 1", "2330A N301"},
    {42, F::kText, kOptional, "address line 2", "2330A N302"},
    {43, F::kText, kOptional, "city", "2330A N401"},
    {44, F::kState, kOptional, "state", "2330A N402"},
    {45, F::kZip, kOptional, "ZIP code", "2330A N403"},
    {52, F::kCode, kOptional, "insurance type", "", 0, 3},
    {74, F::kIdentifier, kOptional, "alternate payer id", "2330B NM109"},
    {75, F::kDate, kOptional, "adjudication date", "2330B DTP03"},
    {76, F::kAdjustments, kOptional, "adjustments", ""},
    {79, F::kCode, kOptional, "Medicare risk flag", "", 0, 3},
};

constexpr RecordForms kRecordForms[] = {
    {"1000", kPractice},
    {"1050", kSubmitter},
    {"2000", kBillingProvider},
    {"3000", kInsurance},
    {"3100", kCalcPref},
    {"3101", kBreakPref},
    {"4000", kPatient},
    {"5000", kSubscriber},
    {"6000", kCharge},
    {"6005", kCustomForm},
    {"6050", {}},  // ambulance and chiropractic data: read by no writer, their fields only counted
    {"6060", {}},
    {"6100", kServicingProvider},
    {"6110, 6130", kOtherProvider},
    {"6120", kReferral},
    {"6200", kFacility},
    {"6310, 6320, 6330", kOtherInsurance},
};

constexpr ExtensionCodeSpec kExtensionCodes[] = {
    {"10000", F::kDate, "physical therapy start date (occurrence 35)", "2300 HI01-4"},
    {"10001", F::kDate, "occupational therapy start date (occurrence 44)", "2300 HI01-4"},
    {"10002", F::kDate, "speech therapy start date (occurrence 45)", "2300 HI01-4"},
    {"10004", F::kDate, "rehabilitation plan date (occurrence 28)", "2300 HI01-4"},
    {"10005", F::kDate, "therapy plan date (occurrences 17, 29, 30)", "2300 HI01-4"},
    {"10012", F::kDate, "speech therapy plan date (occurrence 30)", "2300 HI01-4"},
    {"10013", F::kDate, "physical therapy plan date (occurrence 29)", "2300 HI01-4"},
    {"10014", F::kDate, "occupational therapy plan date (occurrence 17)", "2300 HI01-4"},
    {"10016", F::kDate, "no-fault insurance date (occurrence 02)", "2300 HI01-4"},
    {"20002", F::kIdentifier, "attachment control number", "2300 PWK06"},
    {"20003", F::kIdentifier, "property and casualty claim number", "2300 REF02"},
    {"20007", F::kTypeOfBill, "type of bill", "2300 CLM05-1"},
    {"20011", F::kCode, "admission type", "2300 CL101"},
    {"20012", F::kCode, "admission source", "2300 CL102"},
    {"20014", F::kConditionCodes, "condition codes", ""},
    {"20015", F::kPresentOnAdmission, "present on admission", "2300 HI01-9"},
    {"20016", F::kCode, "Medicare secondary value code", "2300 HI01-2"},
    {"20017", F::kUnits, "line units", "2400 SV205"},
    {"20024", F::kDiagnosisList, "external causes of injury", "2300 HI01-2"},
    {"30000", F::kAmount, "physical therapy visits", "2300 HI01-5"},
    {"30001", F::kAmount, "occupational therapy visits", "2300 HI01-5"},
    {"30002", F::kAmount, "speech therapy visits", "2300 HI01-5"},
    {"30005", F::kTime, "admission hour", "2300 DTP03"},
    {"30006", F::kTime, "discharge hour", "2300 DTP03"},
};

}  // namespace

std::span<const RecordForms> AllRecordForms() { return kRecordForms; }
std::span<const ExtensionCodeSpec> ExtensionCodeForms() { return kExtensionCodes; }

}  // namespace slv837i
