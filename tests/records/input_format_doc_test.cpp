// docs/input-format.md describes the record layouts the parsers apply: its field tables are
// generated from the layouts themselves and the slot names of the record structures, so that the
// document cannot drift from the code. Run this test with SLV837I_UPDATE_DOCS=1 to rewrite the
// generated part after a layout changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "records/field_forms.h"
#include "records/record_checks.h"
#include "records/record_layout.h"
#include "support/temp_folder.h"

namespace slv837i {
namespace {

using testing::ReadFile;

const std::string kSourceDir = SLV837I_SOURCE_DIR;
const std::string kDocument = kSourceDir + "/docs/input-format.md";
constexpr std::string_view kBegin = "<!-- generated from the record layouts: do not edit by hand -->\n";
constexpr std::string_view kEnd = "<!-- end of the generated part -->\n";

// The slot names of every record structure, read from the record headers: SLV837I_SLOT(n, name)
// inside "struct Name : SlotRecord<N>", a structure "struct Name : Base {}" taking its base's.
std::map<std::string, std::map<int, std::string>> SlotNames() {
  std::map<std::string, std::map<int, std::string>> names;
  const std::regex structure(R"(struct (\w+) : (\w+)(<\d+>)? \{)");
  const std::regex slot(R"(SLV837I_SLOT\((\d+), (\w+)\))");
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDir + "/src/records")) {
    if (!entry.path().filename().string().ends_with("_rec.h")) continue;
    std::istringstream lines(ReadFile(entry.path().string()));
    std::string line, current;
    std::smatch match;
    while (std::getline(lines, line)) {
      if (std::regex_search(line, match, structure)) {
        current = match[1];
        if (match[2] != "SlotRecord") names[current] = names[match[2]];
      } else if (!current.empty() && std::regex_search(line, match, slot)) {
        names[current][std::stoi(match[1])] = match[2];
      }
    }
  }
  return names;
}

// What the common rules do to their slots.
std::string RuleText(const LayoutStep& step) {
  const std::string a = std::to_string(step.firstField), b = std::to_string(step.lastField);
  if (step.rule == GenderRule) return "gender in slot " + a + ": \"F\", \"M\", anything else \"U\" (slot " + b + " then \"UNKNOWN\")";
  if (step.rule == EmptySlotRule) return "slot " + a + " is always stored empty";
  if (step.rule == NPIStartRule) return "slot " + a + " (an NPI) is emptied before the NPI start date, 2007-01-01";
  if (step.rule == CountryRule) return "slot " + a + " (a country): \"1.0\", \"USA\", \"United States\", \"US\" become empty, \"2.0\" and \"CANADA\" \"CA\", \"GERMANY\" \"DE\"";
  if (step.rule == SplitAtSlashRule) return "slot " + a + " is split at its first \"/\": the text after it goes to slot " + b;
  if (step.rule == CopySlotRule) return "slot " + a + " is copied into slot " + b;
  return "a rule of this record on slot " + a + " (see above)";
}

const FieldSpec* SpecOf(const RecordForms* forms, int field) {
  if (forms == nullptr) return nullptr;
  for (const FieldSpec& spec : forms->fields)
    if (spec.field == field) return &spec;
  return nullptr;
}

// What a field's value must be: its form, its limit, whether it must hold a value.
std::string ValueText(const FieldSpec* spec) {
  if (spec == nullptr) return "";
  std::string text(FormDescription(spec->form));
  if (const int limit = RecordChecks::MaxLength(*spec); limit > 0)
    text += "; at most " + std::to_string(limit) + (limit == 1 ? " character" : " characters") +
            (spec->appended != 0 ? " with field " + std::to_string(spec->appended) : "");
  if (spec->required)
    text += spec->alternative != 0 ? "; must hold a value unless field " + std::to_string(spec->alternative) + " does"
                                   : "; must hold a value";
  for (char& c : text)
    if (c == '|') c = '/';
  return text;
}

// Where a field's value ends up: the element, or a rule that reads it.
std::string PlaceText(const FieldSpec* spec) {
  if (spec == nullptr) return "";
  return spec->element.empty() ? "read by a rule" : std::string(spec->element);
}

// The forms of the records without a layout: the custom-form answer and the extension-data codes.
void OtherForms(std::ostringstream& doc) {
  doc << "\n### 6005: Custom-form answer\n\nAt least 4 fields (0 to 3).\n\n| Field | Name | Value | Ends up in |\n"
         "|---|---|---|---|\n";
  for (const FieldSpec& spec : FormsOf("6005")->fields)
    doc << "| " << spec.field << " | " << spec.name << " | " << ValueText(&spec) << " | " << PlaceText(&spec) << " |\n";
  doc << "\n### Extension-data codes\n\nThe codes the writers read, in the records 5010 to 5018 and 6010 to 6028; "
         "the value of any other code is carried and not read.\n\n| Code | What | Value | Ends up in |\n"
         "|---|---|---|---|\n";
  for (const ExtensionCodeSpec& spec : ExtensionCodeForms()) {
    std::string value(FormDescription(spec.form));
    for (char& c : value)
      if (c == '|') c = '/';
    doc << "| " << spec.code << " | " << spec.name << " | " << value << " | "
        << (spec.element.empty() ? "read by a rule" : std::string(spec.element)) << " |\n";
  }
}

std::string Generated() {
  const auto names = SlotNames();
  std::ostringstream doc;
  doc << kBegin;
  for (const RecordLayoutEntry& record : RecordLayouts()) {
    const std::map<int, std::string>& slots = names.at(std::string(record.structure));
    struct Field {
      int slot;
      std::string presence;
    };
    std::map<int, Field> fields;
    std::vector<std::string> rules;
    int required = 0;
    for (const LayoutStep& step : record.steps()) {
      const std::string range = std::to_string(step.firstField) + "-" + std::to_string(step.lastField);
      for (int n = step.firstField; step.kind != LayoutStep::Kind::Rule && n <= step.lastField; ++n) {
        std::string presence;
        switch (step.kind) {
          case LayoutStep::Kind::Copy:
            presence = "required";
            required = std::max(required, n + 1);
            break;
          case LayoutStep::Kind::Optional:
            presence = "optional" + (step.fallback.empty() ? "" : ", else \"" + std::string(step.fallback) + "\"");
            break;
          case LayoutStep::Kind::Group:
            presence = step.firstField == step.lastField ? "optional" : "optional group " + range + " (all or none)";
            break;
          case LayoutStep::Kind::Rule:
            break;
        }
        fields[n] = Field{n + step.slotShift, presence};
      }
      if (step.kind == LayoutStep::Kind::Rule) rules.push_back(RuleText(step));
    }
    doc << "\n### " << record.types << ": " << record.title << "\n\n";
    doc << "At least " << required << " fields (0 to " << required - 1 << "); structure `" << record.structure
        << "`.";
    if (record.gateField != 0)
      doc << " The record is used only when field " << record.gateField << " is \"1\" (otherwise it is ignored).";
    doc << "\n\n| Field | Slot | Name | In the record | Value | Ends up in |\n|---|---|---|---|---|---|\n";
    const RecordForms* forms = FormsOf(record.types.substr(0, 4));
    for (const auto& [n, field] : fields) {
      auto name = slots.find(field.slot);
      const FieldSpec* spec = SpecOf(forms, n);
      doc << "| " << n << " | " << field.slot << " | " << (name == slots.end() ? "" : "`" + name->second + "`")
          << " | " << field.presence << " | " << ValueText(spec) << " | " << PlaceText(spec) << " |\n";
    }
    if (!rules.empty()) {
      doc << "\nThen, in this order:\n";
      for (const std::string& rule : rules) doc << "- " << rule << "\n";
    }
  }
  OtherForms(doc);
  doc << "\n" << kEnd;
  return doc.str();
}

TEST(InputFormatDocTest, TheFieldTablesAreThoseOfTheParsers) {
  std::string document = ReadFile(kDocument);
  const size_t begin = document.find(kBegin), end = document.find(kEnd);
  ASSERT_NE(begin, std::string::npos) << kDocument << " lacks its generated part";
  ASSERT_NE(end, std::string::npos);
  const std::string generated = Generated();
  if (std::getenv("SLV837I_UPDATE_DOCS") != nullptr) {
    document.replace(begin, end + kEnd.size() - begin, generated);
    std::ofstream(kDocument, std::ios::binary | std::ios::trunc) << document;
    return;
  }
  EXPECT_EQ(document.substr(begin, end + kEnd.size() - begin), generated)
      << "the record layouts changed: run the records tests with SLV837I_UPDATE_DOCS=1";
}

}  // namespace
}  // namespace slv837i
