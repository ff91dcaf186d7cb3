// The checks a record passes before the run uses it.
#include "records/record_checks.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "check/guide_lookup.h"

namespace slv837i {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// Whether the text holds a control byte, sixteen bytes at a time where the processor allows it.
bool HasControlByte(std::string_view text) {
  const char* data = text.data();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i lastControl = _mm_set1_epi8(0x1F);
  const __m128i del = _mm_set1_epi8(0x7F);
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const __m128i low = _mm_cmpeq_epi8(_mm_max_epu8(bytes, lastControl), lastControl);
    if (_mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(bytes, del))) != 0) return true;
  }
#endif
  for (; i < text.size(); ++i)
    if (IsControl(data[i])) return true;
  return false;
}

template <typename Fields>
std::string_view Field(const Fields& fields, int n) {
  return n >= 0 && static_cast<size_t>(n) < fields.size() ? fields[n] : std::string_view();
}

// The element's longest value, or the field's own limit.
uint16_t ElementLength(std::string_view element, int ownLimit) {
  if (ownLimit > 0) return static_cast<uint16_t>(ownLimit);
  if (element.empty()) return 0;
  const check::GuideElement* row = check::FindGuideElement(element);
  return row == nullptr ? 0 : row->maxLength;
}

InputProblem Problem(std::string_view recordType, int field, std::string_view name, std::string_view value,
                     std::string expected) {
  return {std::string(recordType), field, std::string(name), Shown(value), std::move(expected)};
}

bool Fits(FieldForm form, std::string_view value, size_t length, uint16_t maxLength) {
  return FitsForm(form, value) && (maxLength == 0 || length <= maxLength);
}

// What the value that does not fit its form or its length limit should have been.
std::string FormProblem(FieldForm form, std::string_view value, size_t length, uint16_t maxLength,
                        std::string_view element, bool appended) {
  if (!FitsForm(form, value)) return std::string(FormDescription(form));
  std::string text = "at most " + std::to_string(maxLength) + " characters, not " + std::to_string(length);
  if (!element.empty())
    text += std::string(" (") + std::string(element) + (appended ? " with the field appended to it" : "") + ")";
  return text;
}

// The name of a record's field, where its form table has it.
std::string_view NameOf(std::string_view recordType, int field) {
  if (const RecordForms* forms = FormsOf(recordType))
    for (const FieldSpec& spec : forms->fields)
      if (spec.field == field) return spec.name;
  return "";
}

}  // namespace

int FewestFields(std::span<const LayoutStep> steps) {
  int fewest = 1;
  for (const LayoutStep& step : steps)
    if (step.kind == LayoutStep::Kind::Copy) fewest = std::max(fewest, step.lastField + 1);
  return fewest;
}

bool EndsInsideGroup(std::span<const LayoutStep> steps, int count) {
  for (const LayoutStep& step : steps)
    if (step.kind == LayoutStep::Kind::Group && count > step.firstField && count <= step.lastField) return true;
  return false;
}

bool IsExtensionDataType(std::string_view type) {
  const int number = RecordTypeNumber(type);
  return number % 2 == 0 && ((number >= 5010 && number <= 5018) || (number >= 6010 && number <= 6028));
}

int RecordChecks::MaxLength(const FieldSpec& spec) { return FormTakesElementLength(spec.form) ? ElementLength(spec.element, spec.maxLength) : 0; }

RecordChecks::RecordChecks() {
  recordByType_.fill(-1);
  for (const RecordForms& forms : AllRecordForms()) {
    Record record{&forms, {}, nullptr, 1};
    for (const FieldSpec& spec : forms.fields) record.maxLength.push_back(static_cast<uint16_t>(MaxLength(spec)));
    const std::string_view first = forms.types.substr(0, forms.types.find(','));
    for (const RecordLayoutEntry& layout : RecordLayouts()) {
      if (!ListsType(layout.types, first)) continue;
      record.layout = &layout;
      record.fewestFields = std::max(FewestFields(layout.steps()), layout.gateField + 1);
    }
    if (first == "6005") record.fewestFields = 4;
    records_.push_back(std::move(record));
  }
  for (size_t i = 0; i < records_.size(); ++i) {
    std::string_view types = records_[i].forms->types;
    while (!types.empty()) {
      const size_t comma = types.find(',');
      recordByType_[RecordTypeNumber(types.substr(0, comma))] = static_cast<int8_t>(i);
      types = comma == std::string_view::npos ? std::string_view() : types.substr(comma + 2);
    }
  }
  for (const ExtensionCodeSpec& spec : ExtensionCodeForms())
    extensionMaxLength_.push_back(FormTakesElementLength(spec.form) ? ElementLength(spec.element, 0) : 0);
}

const RecordChecks::Record* RecordChecks::RecordOf(std::string_view recordType) const {
  const int number = RecordTypeNumber(recordType);
  if (number < 0 || recordByType_[number] < 0) return nullptr;
  return &records_[recordByType_[number]];
}

template <typename Fields>
void RecordChecks::Check(std::string_view recordType, std::string_view text, const Fields& fields,
                         std::vector<InputProblem>& problems) const {
  // A control byte is refused in any field: none belongs in a claim file, or in a log.
  if (HasControlByte(text)) {
    for (size_t n = 1; n < fields.size(); ++n) {
      const std::string_view field = fields[n];
      if (std::none_of(field.begin(), field.end(), IsControl)) continue;
      problems.push_back(Problem(recordType, static_cast<int>(n), NameOf(recordType, static_cast<int>(n)), field,
                                 "no control characters"));
      return;
    }
  }
  if (IsExtensionDataType(recordType)) {
    CheckExtensionData(recordType, fields, problems);
    return;
  }
  const Record* record = RecordOf(recordType);
  if (record == nullptr) return;
  const int count = static_cast<int>(fields.size());
  if (count < record->fewestFields || (record->layout != nullptr && EndsInsideGroup(record->layout->steps(), count))) {
    std::string expected = "the record has " + std::to_string(count) + " fields; it needs at least " +
                           std::to_string(record->fewestFields) + " (0 to " + std::to_string(record->fewestFields - 1) + ")";
    if (count >= record->fewestFields)
      expected = "the record has " + std::to_string(count) + " fields and ends inside a group of fields sent whole or not at all";
    problems.push_back(Problem(recordType, -1, "", "", std::move(expected)));
    return;
  }
  // A record its gate field turns off is not read.
  if (record->layout != nullptr && record->layout->gateField != 0 && Field(fields, record->layout->gateField) != "1") return;

  const std::span<const FieldSpec> specs = record->forms->fields;
  for (size_t i = 0; i < specs.size(); ++i) {
    const FieldSpec& spec = specs[i];
    const std::string_view value = Field(fields, spec.field);
    if (value.empty()) {
      if (spec.required && (spec.alternative == 0 || Field(fields, spec.alternative).empty())) {
        std::string expected = "a value";
        if (spec.alternative != 0) expected += " (or one in field " + std::to_string(spec.alternative) + ")";
        problems.push_back(Problem(recordType, spec.field, spec.name, value,
                                   expected + ": " + std::string(FormDescription(spec.form))));
      }
      continue;
    }
    const size_t length = value.size() + (spec.appended != 0 ? Field(fields, spec.appended).size() : 0);
    if (Fits(spec.form, value, length, record->maxLength[i])) continue;
    problems.push_back(Problem(recordType, spec.field, spec.name, value,
                               FormProblem(spec.form, value, length, record->maxLength[i], spec.element, spec.appended != 0)));
  }
}

// Extension data: code and value pairs; the value of each code the writers read must be in its
// form.
template <typename Fields>
void RecordChecks::CheckExtensionData(std::string_view recordType, const Fields& fields,
                                      std::vector<InputProblem>& problems) const {
  const std::span<const ExtensionCodeSpec> specs = ExtensionCodeForms();
  for (size_t n = 1; n + 1 < fields.size(); n += 2) {
    const std::string_view code = fields[n].substr(0, 5);
    const std::string_view value = fields[n + 1];
    if (value.empty()) continue;
    // The codes stand in ascending order.
    const auto found = std::lower_bound(specs.begin(), specs.end(), code,
                                        [](const ExtensionCodeSpec& spec, std::string_view c) { return spec.code < c; });
    if (found == specs.end() || found->code != code) continue;
    const uint16_t maxLength = extensionMaxLength_[found - specs.begin()];
    if (Fits(found->form, value, value.size(), maxLength)) continue;
    problems.push_back(Problem(recordType, static_cast<int>(n + 1), "code " + std::string(code) + ", " + std::string(found->name),
                               value, FormProblem(found->form, value, value.size(), maxLength, found->element, false)));
  }
}

template void RecordChecks::Check(std::string_view, std::string_view, const std::span<const std::string_view>&,
                                   std::vector<InputProblem>&) const;
template void RecordChecks::Check(std::string_view, std::string_view, const FieldPositions&,
                                   std::vector<InputProblem>&) const;

}  // namespace slv837i
