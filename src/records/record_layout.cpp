// Applying a record layout, and the per-field rules.
#include "records/record_layout.h"

#include <algorithm>

#include "core/assign_distinct.h"
#include "records/split_fields.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

std::string_view Field(std::span<const std::string_view> fields, int n) {
  if (n < 0 || static_cast<size_t>(n) >= fields.size()) throw RunError::SubscriptOutOfRange();
  return fields[n];
}

void CopyFields(std::span<const std::string_view> fields, std::span<std::string> slots, const LayoutStep& step) {
  if (step.firstField < 0 || step.lastField >= static_cast<int>(fields.size())) {
    for (int n = step.firstField; n <= step.lastField; ++n) slots[n + step.slotShift] = Field(fields, n);
    return;
  }
  // Every field of the step is there: no check per field.
  std::string* slot = slots.data() + step.firstField + step.slotShift;
  for (const std::string_view* field = fields.data() + step.firstField; field <= fields.data() + step.lastField;
       ++field, ++slot) {
    AssignDistinct(*slot, *field);
  }
}

void SetFallback(std::span<std::string> slots, const LayoutStep& step) {
  for (int n = step.firstField; n <= step.lastField; ++n) slots[n + step.slotShift] = step.fallback;
}

}  // namespace

void ApplyLayout(const ParseContext& context, std::span<const LayoutStep> steps, std::span<const std::string_view> fields,
                 std::span<std::string> slots) {
  const int count = static_cast<int>(fields.size());
  for (const LayoutStep& step : steps) {
    switch (step.kind) {
      case LayoutStep::Kind::Copy:
        CopyFields(fields, slots, step);
        break;
      case LayoutStep::Kind::Optional:
      case LayoutStep::Kind::Group:
        if (count > step.firstField)
          CopyFields(fields, slots, step);
        else
          SetFallback(slots, step);
        break;
      case LayoutStep::Kind::Rule:
        step.rule(context, slots, step.firstField, step.lastField);
        break;
    }
  }
}

void SplitAndApplyLayout(const ParseContext& context, const std::string& sRec, std::span<const LayoutStep> steps,
                         std::span<std::string> slots) {
  SplitRecord(context, sRec);
  ApplyLayout(context, steps, context.fields, slots);
}

int16_t ParseRecord(const ParseContext& context, const std::string& sRec, std::span<std::string> slots,
                    const RecordKind& kind) {
  return GuardedParse(context, kind.errorMarker, [&]() -> int16_t {
    context.WriteLog(kind.logName);
    std::vector<std::string_view>& fields = context.fields;
    SplitRecord(context, sRec);
    if (kind.gateField != 0) {
      if (static_cast<size_t>(kind.gateField) >= fields.size()) throw RunError::SubscriptOutOfRange();
      if (fields[kind.gateField] != "1") return 0;
    }
    ApplyLayout(context, kind.layout, fields, slots);
    if (kind.gridTitle != nullptr) {
      LogGridHeading(context, kind.gridTitle);
      LogGridValues(context, "Field ", slots, kind.gridSlots);
      context.WriteLog("");
    }
    if (kind.npiSlotAfterGrid != 0) NPIStartRule(context, slots, kind.npiSlotAfterGrid, 0);
    kind.punctuation(slots);
    return 0;
  }, [&] { kind.punctuation(slots); });
}

void GenderRule(const ParseContext&, std::span<std::string> slots, int a, int b) {
  if (slots[a] == "F" || slots[a] == "M") return;
  slots[a] = "U";
  slots[b] = "UNKNOWN";
}

void EmptySlotRule(const ParseContext&, std::span<std::string> slots, int a, int) { slots[a].clear(); }

void NPIStartRule(const ParseContext& context, std::span<std::string> slots, int a, int) {
  if (context.clock.Today() < kNPIStartDate) slots[a].clear();
}

void CountryRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  slots[a] = NormalizeCountry(slots[a]);
}

void SplitAtSlashRule(const ParseContext&, std::span<std::string> slots, int a, int b) {
  std::string value = slots[a];
  SplitAtChar(value, '/', slots[a], slots[b]);
}

void CopySlotRule(const ParseContext&, std::span<std::string> slots, int a, int b) { slots[b] = slots[a]; }

void LogGridHeading(const ParseContext& context, std::string_view heading) {
  context.WriteLog("");
  context.WriteLog(heading);
}

void LogGridValues(const ParseContext& context, std::string_view labelPrefix, std::span<const std::string> slots,
                   std::span<const int> slotNumbers) {
  if (!context.diag.log.Logging()) return;
  // The labels: the prefix followed by the value's two-digit number.
  char label[32];
  const size_t prefix = std::min(labelPrefix.size(), sizeof label - 2);
  std::copy_n(labelPrefix.begin(), prefix, label);
  int number = 1;
  for (int slot : slotNumbers) {
    label[prefix] = static_cast<char>('0' + number / 10);
    label[prefix + 1] = static_cast<char>('0' + number % 10);
    ++number;
    LogGridValue(context.diag.log, std::string_view(label, prefix + 2), slots[slot]);
  }
}

}  // namespace slv837i
