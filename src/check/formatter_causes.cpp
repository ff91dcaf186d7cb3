// The findings this formatter's rules give, and the host data behind each.
#include "check/formatter_causes.h"

#include <string_view>

namespace slv837i::check {

namespace {

struct Cause {
  std::string_view code;     // the finding's code
  std::string_view loop;     // its loop
  std::string_view element;  // its element ("" for any, or for a segment or loop)
  std::string_view value;    // what the finding's value begins with ("" for any)
  std::string_view cause;
};

constexpr std::string_view kIndividualBilling =
    "the billing provider is written as a person because the calculation preference's billing level "
    "(record 3100, field 6) is odd; send an even level to bill as the practice, an organisation.";
constexpr std::string_view kLegacyIdentifiers =
    "the payer's own identifiers of the billing entity (insurance record 3000, fields 17, 18, 28 and 29, or "
    "the submitter's site identifier) are sent while the payer's NPI-legacy date has not passed; record the "
    "date from which the payer takes NPIs only in the host's Ferro_NpiLegacy table, or leave those fields "
    "empty.";

constexpr std::string_view kCustomForms =
    "the charge's custom-form answers (records 6005) are written as LQ and FRM segments, which the "
    "institutional claim does not take; send no custom-form records to payers that take the 837I alone.";

// Looked up in order: the first row that fits the finding explains it.
constexpr Cause kCauses[] = {
    {"ELE-CODE", "2010AA", "NM102", "1", kIndividualBilling},
    {"ELE-CODE", "2010AB", "NM102", "1", kIndividualBilling},
    {"ELE-NOT-USED", "2010AA", "NM104", "", kIndividualBilling},
    {"ELE-NOT-USED", "2010AA", "NM105", "", kIndividualBilling},
    {"ELE-NOT-USED", "2010AA", "NM107", "", kIndividualBilling},
    {"SEG-UNEXPECTED", "2010AA", "", "REF*SY",
     "a billing provider billed as a person without an NPI or tax identifier is identified by its social "
     "security number (REF SY), which the institutional claim does not take: send the practice's NPI and tax "
     "identifier and bill as the practice (an even billing level, record 3100 field 6)."},
    {"SEG-MISSING", "2010AA", "", "REF",
     "the formatter writes the billing entity's tax identifier as REF EI only beside an organisation's NPI: an "
     "entity without an NPI carries it in NM109 instead, and a provider billed as a person with an NPI goes "
     "without it. Send the practice's NPI (practice record field 24) and bill as the practice (an even billing "
     "level, record 3100 field 6)."},
    {"ELE-CODE", "2010AA", "NM108", "24",
     "the billing entity has no NPI (practice record field 24, or billing provider record field 27 when the "
     "provider bills), so its tax identifier is written in NM109; send the NPI."},
    {"ELE-CODE", "2010AA", "NM108", "34",
     "the billing provider has no NPI (record 2000, field 27) and no tax identifier (field 24), so its social "
     "security number is written in NM109; send the NPI."},
    {"SEG-UNEXPECTED", "2010AA", "", "REF*", kLegacyIdentifiers},
    {"SEG-UNEXPECTED", "2010BB", "", "REF*", kLegacyIdentifiers},
    {"SEG-UNEXPECTED", "2310A", "", "REF*24",
     "the attending provider's tax identifier (its record's tax identifier field) is sent while the payer "
     "takes legacy identifiers; record the payer's NPI-legacy date in the host's Ferro_NpiLegacy table."},
    {"SEG-UNEXPECTED", "2310C", "", "REF*",
     "the referring provider's payer identifier (record 6120 or 6130, field 2) is sent while the payer takes "
     "legacy identifiers; record the payer's NPI-legacy date in the host's Ferro_NpiLegacy table, or leave the "
     "field empty."},
    {"SEG-UNEXPECTED", "2310E", "", "REF*N5",
     "the service facility's payer identifier (record 6200, field 2) is sent while the payer takes legacy "
     "identifiers; record the payer's NPI-legacy date in the host's Ferro_NpiLegacy table, or leave the field "
     "empty."},
    {"ELE-CODE", "2310A", "NM102", "2",
     "the attending provider is written as an organisation because the referral record's field 40 is \"1\"; "
     "send another value there."},
    {"SEG-MAX-USE", "2300", "", "REF*P4",
     "the claim's lines carry more than one clinical trial number (charge record field 87) and each is written "
     "as its own REF P4; send one number for the lines of a claim."},
    {"SEG-UNEXPECTED", "", "", "LQ*", kCustomForms},
    {"SEG-UNEXPECTED", "", "", "FRM*", kCustomForms},
    {"ID-TAXONOMY", "", "PRV03", "XXXXXXXXXX",
     "no taxonomy was sent for the provider: fill the taxonomy of its record (practice record field 22, "
     "billing provider record field 34, servicing provider record 6100 field 33)."},
    {"CODE-FORM", "2300", "", "BBR:",
     "an inpatient claim (place of service 21, charge record field 25) takes line 1's procedure code (charge "
     "record field 6) as its principal procedure, written as an ICD-10-PCS code: send the principal "
     "procedure's ICD-10-PCS code on the claim's first line."},
    {"CODE-FORM", "2300", "", "BR:",
     "an inpatient claim (place of service 21, charge record field 25) takes line 1's procedure code (charge "
     "record field 6) as its principal procedure, written as an ICD-9-CM procedure code: send the principal "
     "procedure's ICD-9-CM code on the claim's first line."},
    {"SEG-MISSING", "2300", "", "CL1",
     "the claim has no patient status, so no CL1 is written: send the insurance's default status as two "
     "characters (insurance record 3000, field 23) or a bill instruction ~PS-nn~ (charge record field 71)."},
};

}  // namespace

void ExplainFormatterCause(Finding& finding) {
  for (const Cause& cause : kCauses) {
    if (cause.code != finding.kind->code || (!cause.loop.empty() && cause.loop != finding.loop) ||
        (!cause.element.empty() && cause.element != finding.element) || !finding.value.starts_with(cause.value))
      continue;
    finding.cause = cause.cause;
    return;
  }
}

}  // namespace slv837i::check
