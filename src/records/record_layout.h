// A record layout as data: the steps that carry a record's fields into its slots — required
// ranges, optional single fields with their defaults, all-or-nothing groups, slot shifts — and
// the per-field rules applied at their place in the order (gender, legacy identifier, NPI start
// date, country, split at "/"). One mechanism applies any layout.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/parse_context.h"

namespace slv837i {

// A rule on slots a and b of a record (b unused by some).
using SlotRule = void (*)(const ParseContext& context, std::span<std::string> slots, int a, int b);

struct LayoutStep {
  enum class Kind { Copy, Optional, Group, Rule };
  Kind kind;
  int firstField;
  int lastField;
  int slotShift;             // field n goes to slot n + slotShift
  std::string_view fallback;  // Optional and Group: the value of an absent field
  SlotRule rule;
};

// Fields first..last are required.
constexpr LayoutStep Copy(int first, int last, int shift = 0) {
  return {LayoutStep::Kind::Copy, first, last, shift, "", nullptr};
}
// Field n when the record has more than n fields, else the fallback.
constexpr LayoutStep Optional(int field, std::string_view fallback = "", int shift = 0) {
  return {LayoutStep::Kind::Optional, field, field, shift, fallback, nullptr};
}
// Fields first..last all together when the record has more than first fields, else all empty;
// a record ending inside the group fails.
constexpr LayoutStep Group(int first, int last, int shift = 0) {
  return {LayoutStep::Kind::Group, first, last, shift, "", nullptr};
}
// A rule on slots a and b, applied at this point of the order.
constexpr LayoutStep Rule(SlotRule rule, int a, int b = 0) {
  return {LayoutStep::Kind::Rule, a, b, 0, "", rule};
}

// Applies the steps in order. A missing required field, or a group the record ends inside, raises
// "Subscript out of range" with every earlier step already applied. The fields are views into the
// record's text, which is never one of the slots.
void ApplyLayout(const ParseContext& context, std::span<const LayoutStep> steps,
                 std::span<const std::string_view> fields, std::span<std::string> slots);

// Splits the record text into its fields (context.fields) and applies the layout to the slots.
void SplitAndApplyLayout(const ParseContext& context, const std::string& sRec, std::span<const LayoutStep> steps,
                         std::span<std::string> slots);

// How a record is read: its log name and error marker, its layout, an optional gate field (the
// record is used only when that field is "1"), an optional grid section for the log, an NPI slot
// whose start-date rule runs after the grid section, and its punctuation routine, applied last.
struct RecordKind {
  const char* logName;
  const char* errorMarker;
  std::span<const LayoutStep> layout;
  void (*punctuation)(std::span<std::string> slots);
  int gateField = 0;               // 0: no gate
  const char* gridTitle = nullptr;  // nullptr: no grid section
  std::array<int, 15> gridSlots{};  // grid values 01 to 15
  int npiSlotAfterGrid = 0;         // 0: none
};

// Reads a record of that kind into slots: 0, or 3 after a failure queued for the host and logged.
int16_t ParseRecord(const ParseContext& context, const std::string& sRec, std::span<std::string> slots,
                    const RecordKind& kind);

// Rules.
// Slot a keeps "F" or "M"; anything else becomes "U", and slot b (the gender in words) "UNKNOWN".
void GenderRule(const ParseContext& context, std::span<std::string> slots, int a, int b);
// Slot a is emptied (a legacy identifier is never kept, a slot the record does not fill).
void EmptySlotRule(const ParseContext& context, std::span<std::string> slots, int a, int b);
// Slot a (an NPI) is emptied while today is before the NPI start date.
void NPIStartRule(const ParseContext& context, std::span<std::string> slots, int a, int b);
// Slot a holds a country code: normalised.
void CountryRule(const ParseContext& context, std::span<std::string> slots, int a, int b);
// Slot a is split at its first "/": the trimmed text before stays, the trimmed text after goes to
// slot b.
void SplitAtSlashRule(const ParseContext& context, std::span<std::string> slots, int a, int b);
// Slot a is copied into slot b.
void CopySlotRule(const ParseContext& context, std::span<std::string> slots, int a, int b);

// The date from which NPIs are used at all.
inline constexpr Date kNPIStartDate{2007, 1, 1};

// Grid lines: a heading, then one line per value, labelled prefix + "01", "02", ... in order.
void LogGridHeading(const ParseContext& context, std::string_view heading);
void LogGridValues(const ParseContext& context, std::string_view labelPrefix, std::span<const std::string> slots,
                   std::span<const int> slotNumbers);
inline void LogGridValues(const ParseContext& context, std::string_view labelPrefix,
                          std::span<const std::string> slots, std::initializer_list<int> slotNumbers) {
  LogGridValues(context, labelPrefix, slots, std::span<const int>(slotNumbers.begin(), slotNumbers.size()));
}

// The layouts of the record types, and a list of them by record type for the input-format
// document (the types whose fields are not copied by a layout, 6005 and the extension records,
// are described there by hand).
std::span<const LayoutStep> PracticeLayout();
std::span<const LayoutStep> SubmitterLayout();
std::span<const LayoutStep> BProviderLayout();
std::span<const LayoutStep> InsuranceLayout();
std::span<const LayoutStep> CalcPrefLayout();
std::span<const LayoutStep> BreakPrefLayout();
std::span<const LayoutStep> PatientLayout();
std::span<const LayoutStep> SubscriberLayout();
std::span<const LayoutStep> ChargeLayout();
std::span<const LayoutStep> SProviderLayout();
std::span<const LayoutStep> OProviderLayout();
std::span<const LayoutStep> ReferralLayout();
std::span<const LayoutStep> FacilityLayout();
std::span<const LayoutStep> OInsuranceLayout();
std::span<const LayoutStep> AmbulanceLayout();
std::span<const LayoutStep> ChiropractorLayout();

struct RecordLayoutEntry {
  std::string_view types;      // "1000", or several types that share the layout
  std::string_view title;      // what the record describes
  std::string_view structure;  // the record structure filled, as its header names it
  std::span<const LayoutStep> (*steps)();
  int gateField;  // 0: none; otherwise the field that must be "1" for the record to be used
};

std::span<const RecordLayoutEntry> RecordLayouts();

}  // namespace slv837i
