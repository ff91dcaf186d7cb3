// The checks a record passes before the run uses it: enough fields for its layout, no control
// byte anywhere, every field in its form and within the element it fills, the fields it needs
// present. The command line runs them over a whole run before writing anything; the component
// runs them on each record and refuses the record at fault.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "records/field_forms.h"
#include "records/input_problems.h"
#include "records/record_layout.h"
#include "records/split_fields.h"

namespace slv837i {

class RecordChecks {
 public:
  // Looks up, once, the longest value each field's element takes.
  RecordChecks();

  // Adds the problems of one record: its text, and its fields (field 0 its type) as a split
  // (std::span<const std::string_view>) or as FieldPositions.
  template <typename Fields>
  void Check(std::string_view recordType, std::string_view text, const Fields& fields,
             std::vector<InputProblem>& problems) const;

  // The longest value a field may hold (0: no limit), for the input document.
  static int MaxLength(const FieldSpec& spec);

 private:
  struct Record {
    const RecordForms* forms;
    std::vector<uint16_t> maxLength;   // per field of forms, 0: no limit

    const RecordLayoutEntry* layout;   // nullptr: none
    int fewestFields;
  };
  const Record* RecordOf(std::string_view recordType) const;
  template <typename Fields>
  void CheckExtensionData(std::string_view recordType, const Fields& fields, std::vector<InputProblem>& problems) const;

  std::vector<Record> records_;
  std::array<int8_t, 10000> recordByType_;  // index into records_ by record type number, -1: none
  std::vector<uint16_t> extensionMaxLength_;  // per extension code
};

// The fewest fields a layout reads (fields 0 to n-1), and whether a record of count fields ends
// inside one of its all-or-nothing groups.
int FewestFields(std::span<const LayoutStep> steps);
bool EndsInsideGroup(std::span<const LayoutStep> steps, int count);

// Whether a record type's fields are extension data (code and value pairs).
bool IsExtensionDataType(std::string_view recordType);

}  // namespace slv837i
