// The checks of a whole billing run before anything of it is formatted, the ones the component
// applies record by record: a record key of eleven fields naming a known record type, a practice
// record first, a batch number from 0 to 32767, each record's fields in their forms, and the
// records in an order the claims can be built from. The command line refuses a run with any
// problem before it writes anything.
#pragma once

#include <string_view>
#include <vector>

#include "records/input_problems.h"
#include "records/record_checks.h"
#include "records/split_fields.h"

namespace slv837i {

inline constexpr size_t kKeyFieldCount = 11;  // fields 0 to 10 of the record key
inline constexpr size_t kKeyBatchNumber = 3;
inline constexpr size_t kKeyRecordType = 10;

// Whether a key's batch number is a whole number from 0 to 32767.
bool IsBatchNumber(std::string_view batch);

class RunScan {
 public:
  // Adds the problems of the run's next record, which is on the given line of the run.
  void Record(long line, std::string_view key, std::string_view record, std::vector<InputProblem>& problems);
  // Adds the problems of the run's end (a charge left open: on its line).
  void End(std::vector<InputProblem>& problems);

 private:
  void Check(std::string_view key, std::string_view record, std::vector<InputProblem>& problems);

  RecordChecks checks_;
  RecordOrder order_;
  long records_ = 0;
  long chargeLine_ = 0;  // the line of the latest charge (6000)
  FieldPositions keyFields_;
  FieldPositions fields_;
};

}  // namespace slv837i
