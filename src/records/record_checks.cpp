// The checks a record passes before the run uses it.
#include "records/record_checks.h"

#include <algorithm>

#include "check/guide_lookup.h"

namespace slv837i {

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string_view Field(std::span<const std::string_view> fields, int n) {
  return n >= 0 && static_cast<size_t>(n) < fields.size() ? fields[n] : std::string_view();
}

// The element's longest value, or the spec's own limit.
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

// The value's problem against its form and length limit, if any: "" when it fits.
std::string FormProblem(FieldForm form, std::string_view value, size_t length, uint16_t maxLength,
                        std::string_view element, bool appended) {
  if (!FitsForm(form, value)) return std::string(FormDescription(form));
  if (maxLength != 0 && length > maxLength) {
    std::string text = "at most " + std::to_string(maxLength) + " characters";
    if (!element.empty()) text += std::string(" (") + std::string(element) + (appended ? " with the field appended to it" : "") + ")";
    return text;
  }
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
  if (type.size() != 4 || (type[3] - '0') % 2 != 0) return false;
  return (type >= "5010" && type <= "5018") || (type >= "6010" && type <= "6028");
}

int RecordChecks::MaxLength(const FieldSpec& spec) { return FormTakesElementLength(spec.form) ? ElementLength(spec.element, spec.maxLength) : 0; }

RecordChecks::RecordChecks() {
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
  for (const ExtensionCodeSpec& spec : ExtensionCodeForms())
    extensionMaxLength_.push_back(FormTakesElementLength(spec.form) ? ElementLength(spec.element, 0) : 0);
}

const RecordChecks::Record* RecordChecks::RecordOf(std::string_view recordType) const {
  for (const Record& record : records_)
    if (ListsType(record.forms->types, recordType)) return &record;
  return nullptr;
}

void RecordChecks::Check(std::string_view recordType, std::span<const std::string_view> fields,
                         std::vector<InputProblem>& problems) const {
  // A control byte is refused in any field: none belongs in a claim file, or in a log.
  for (size_t n = 1; n < fields.size(); ++n) {
    if (std::none_of(fields[n].begin(), fields[n].end(), IsControl)) continue;
    problems.push_back(Problem(recordType, static_cast<int>(n), "", fields[n], "no control characters"));
    return;
  }
  if (IsExtensionDataType(recordType)) {
    CheckExtensionData(recordType, fields, problems);
    return;
  }
  const Record* record = RecordOf(recordType);
  if (record == nullptr) return;
  const int count = static_cast<int>(fields.size());
  if (count < record->fewestFields || (record->layout != nullptr && EndsInsideGroup(record->layout->steps(), count))) {
    std::string expected = "at least " + std::to_string(record->fewestFields) + " fields (0 to " +
                           std::to_string(record->fewestFields - 1) + "), not " + std::to_string(count);
    if (count >= record->fewestFields) expected = std::to_string(count) + " fields: the record ends inside a group of fields sent whole or not at all";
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
    std::string problem = FormProblem(spec.form, value, length, record->maxLength[i], spec.element, spec.appended != 0);
    if (!problem.empty()) problems.push_back(Problem(recordType, spec.field, spec.name, value, std::move(problem)));
  }
}

// Extension data: code and value pairs; the value of each code the writers read must be in its
// form.
void RecordChecks::CheckExtensionData(std::string_view recordType, std::span<const std::string_view> fields,
                                      std::vector<InputProblem>& problems) const {
  const std::span<const ExtensionCodeSpec> specs = ExtensionCodeForms();
  for (size_t n = 1; n + 1 < fields.size(); n += 2) {
    const std::string_view code = fields[n].substr(0, 5);
    const std::string_view value = fields[n + 1];
    for (size_t i = 0; i < specs.size(); ++i) {
      if (specs[i].code != code || value.empty()) continue;
      std::string problem = FormProblem(specs[i].form, value, value.size(), extensionMaxLength_[i], specs[i].element, false);
      if (!problem.empty())
        problems.push_back(Problem(recordType, static_cast<int>(n + 1), "code " + std::string(code) + ", " + std::string(specs[i].name), value, std::move(problem)));
    }
  }
}

}  // namespace slv837i
