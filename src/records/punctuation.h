// The character filter that keeps a text safe inside an X12 element, and the per-record lists of
// fields it is applied to once a parser has filled its record.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace slv837i {

// Keeps, in order: characters of the keep set (" .,-_()/\'&" when standardSet, then keepAlso)
// unless they are in drop, and digits and letters A to Z unless they are in drop; the letters a
// to z are kept as capitals (they are upper-cased before the sets are looked at). Everything else
// goes: the X12 delimiters, control characters and letters outside ASCII among them.
std::string SquashAllPunctuation(std::string_view text, bool standardSet, std::string_view keepAlso,
                                 std::string_view drop);

// An inclusive range of slot numbers.
struct SlotRange {
  int first;
  int last;
};

// Filters the listed slots of a record with the standard set. Slots beyond the record are skipped.
void DealWithPunctuation(std::span<std::string> slots, std::span<const SlotRange> fields);

// The filtered fields of each record type, by slot number.
inline constexpr SlotRange kPunctuationPractice[] = {{2, 5}, {13, 20}};
inline constexpr SlotRange kPunctuationSubmitter[] = {{1, 1}, {3, 5}, {10, 10}, {18, 18}};
inline constexpr SlotRange kPunctuationBProvider[] = {{2, 3}, {5, 5}, {10, 12}, {24, 32}};
inline constexpr SlotRange kPunctuationInsurance[] = {{2, 6}, {17, 18}, {21, 32}};
inline constexpr SlotRange kPunctuationCalcPref[] = {{9, 9}};
inline constexpr std::span<const SlotRange> kPunctuationBreakPref{};
inline constexpr SlotRange kPunctuationPatient[] = {{1, 4}, {6, 7}, {19, 22}, {31, 33}, {36, 38}};
inline constexpr SlotRange kPunctuationSubscriber[] = {{4, 6},   {17, 19}, {21, 22}, {34, 37},
                                                      {47, 49}, {52, 54}};
inline constexpr SlotRange kPunctuationCharge[] = {{7, 7}, {61, 62}, {84, 87}, {92, 92}};
inline constexpr SlotRange kPunctuationSProvider[] = {{2, 4}, {6, 6}, {11, 13}, {25, 31}};
inline constexpr SlotRange kPunctuationOProvider[] = {{2, 4}, {6, 6}, {11, 13}, {31, 37}};
inline constexpr SlotRange kPunctuationReferral[] = {{2, 4}, {6, 6}, {11, 13}, {29, 35}};
inline constexpr SlotRange kPunctuationOReferral[] = {{2, 4}, {6, 6}, {11, 13}, {31, 37}};
inline constexpr SlotRange kPunctuationFacility[] = {{2, 6}, {14, 17}};
inline constexpr SlotRange kPunctuationOInsurance[] = {{2, 6},   {17, 19}, {21, 21}, {26, 26},
                                                      {33, 35}, {42, 44}, {52, 52}, {55, 57},
                                                      {67, 70}, {72, 72}};
inline constexpr SlotRange kPunctuationAmbulance[] = {{2, 13}, {15, 21}};
inline constexpr SlotRange kPunctuationChiropractor[] = {{1, 17}};

inline void DealWithPunctuation_Practice(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationPractice); }
inline void DealWithPunctuation_Submitter(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationSubmitter); }
inline void DealWithPunctuation_BProvider(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationBProvider); }
inline void DealWithPunctuation_Insurance(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationInsurance); }
inline void DealWithPunctuation_CalcPref(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationCalcPref); }
inline void DealWithPunctuation_BreakPref(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationBreakPref); }
inline void DealWithPunctuation_Patient(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationPatient); }
inline void DealWithPunctuation_Subscriber(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationSubscriber); }
inline void DealWithPunctuation_Charge(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationCharge); }
inline void DealWithPunctuation_SProvider(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationSProvider); }
inline void DealWithPunctuation_OProvider(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationOProvider); }
inline void DealWithPunctuation_Referral(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationReferral); }
inline void DealWithPunctuation_OReferral(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationOReferral); }
inline void DealWithPunctuation_Facility(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationFacility); }
inline void DealWithPunctuation_OInsurance(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationOInsurance); }
inline void DealWithPunctuation_Ambulance(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationAmbulance); }
inline void DealWithPunctuation_Chiropractor(std::span<std::string> s) { DealWithPunctuation(s, kPunctuationChiropractor); }

}  // namespace slv837i
