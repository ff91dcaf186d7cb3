// The code tables of the claim writers: the claim filing indicator, the payer reference
// qualifier and the relationship codes (exact matches on the host's codes), and the tables of
// bill-instruction tokens (a code is found by searching the instructions for its token; the
// first token of the table found wins, whatever its position in the text).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace slv837i {

struct CodePair {
  std::string_view from;
  std::string_view to;
};

struct TokenCode {
  std::string_view token;
  std::string_view code;
};

// The code of the first token of the table that the text contains, or "".
std::string CodeOfFirstToken(std::span<const TokenCode> table, std::string_view text);

// SBR09 of the insurance type code; "ZZ" for any other type. Callers turn "MB" into "MA".
std::string ClaimFilingIndicator(std::string_view insuranceType);
// REF01 of the payer's identifier of the billing provider, by insurance type; "" for any other.
std::string PayerRefQualifier(std::string_view insuranceType);
// The X12 individual relationship code of the host's relationship code.
std::string RelationshipCode(std::string_view relationship);
// PAT01 of the patient level: the relationship code, limited to the codes a patient level takes.
std::string PatientRelationshipCode(std::string_view relationship);
// SBR02 of an other subscriber: the relationship code, limited to the codes that loop takes.
std::string OtherSubscriberRelationshipCode(std::string_view relationship);

// The delay reason of a claim (CLM20 and the over-90-day rule).
inline constexpr TokenCode kDelayReasonTable[] = {
    {"~MCD-1~", "1"},   {"~MCD-2~", "2"},   {"~MCD-3~", "3"},   {"~MCD-4~", "4"},   {"~MCD-5~", "5"},
    {"~MCD-6~", "6"},   {"~MCD-7~", "7"},   {"~MCD-8~", "8"},   {"~MCD-9~", "9"},   {"~MCD-10~", "10"},
    {"~MCD-11~", "11"}, {"~MCD-15~", "15"}, {"~MCD1~", "2"},    {"~MCD2~", "7"},    {"~MCD3~", "8"},
    {"~MCD4~", "9"},    {"~MCD5~", "10"},   {"~MCD6~", "11"},   {"~MCD7~", "11"},
};

// The Medicare-secondary type code, on the claim's bill instructions ("47" when none is found).
inline constexpr TokenCode kMedicareSecondaryTable[] = {
    {"~MC10~", "12"}, {"~MC11~", "13"}, {"~MC13~", "14"}, {"~MC14~", "15"},
    {"~MC15~", "16"}, {"~MC17~", "41"}, {"~MC18~", "42"}, {"~MC16~", "43"},
};

// The authorization exception code (REF 4N).
inline constexpr TokenCode kAuthorizationExceptionTable[] = {
    {"~SAEJ~", "1"}, {"~SAEK~", "2"}, {"~SAEL~", "3"}, {"~SAEM~", "4"},
    {"~SAEN~", "5"}, {"~SAEP~", "6"}, {"~SAEQ~", "7"},
};

// The Medicaid condition code.
inline constexpr TokenCode kMedicaidConditionTable[] = {
    {"~MCD-AA~", "AA"}, {"~MCD-AB~", "AB"}, {"~MCD-AC~", "AC"}, {"~MCD-AD~", "AD"}, {"~MCD-AE~", "AE"},
    {"~MCD-AF~", "AF"}, {"~MCD-AG~", "AG"}, {"~MCD-AH~", "AH"}, {"~MCD-AI~", "AI"},
};

// The patient status (CL103), searched column by column: first the "~PS-nn~" tokens, then the
// short "~PSn~" ones.
inline constexpr TokenCode kPatientStatusTable[] = {
    {"~PS-01~", "01"}, {"~PS-02~", "02"}, {"~PS-03~", "03"}, {"~PS-04~", "04"}, {"~PS-05~", "05"},
    {"~PS-06~", "06"}, {"~PS-07~", "07"}, {"~PS-08~", "08"}, {"~PS-09~", "09"}, {"~PS-20~", "20"},
    {"~PS-30~", "30"}, {"~PS-40~", "40"}, {"~PS-41~", "41"}, {"~PS-42~", "42"}, {"~PS-43~", "43"},
    {"~PS-50~", "50"}, {"~PS-51~", "51"}, {"~PS-61~", "61"}, {"~PS-62~", "62"}, {"~PS-63~", "63"},
    {"~PS-64~", "64"}, {"~PS-65~", "65"}, {"~PS-66~", "66"}, {"~PS-71~", "71"}, {"~PS-72~", "72"},
    {"~PS0~", "30"},   {"~PS1~", "20"},   {"~PS2~", "02"},   {"~PS3~", "03"},   {"~PS4~", "04"},
    {"~PS5~", "05"},   {"~PS6~", "01"},   {"~PS7~", "07"},   {"~PS8~", "08"},   {"~PS9~", "05"},
    {"~PS10~", "  "},
};

}  // namespace slv837i
