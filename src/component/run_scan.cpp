// The checks of a whole billing run before anything of it is formatted.
#include "component/run_scan.h"

#include <string>

#include "component/record_actions.h"
#include "records/split_fields.h"
#include "records/text_helpers.h"

namespace slv837i {

bool IsBatchNumber(std::string_view batch) {
  batch = Trim(batch);
  if (batch.empty() || batch.size() > 5 || batch.find_first_not_of("0123456789") != std::string_view::npos)
    return false;
  return std::stol(std::string(batch)) <= 32767;
}

void RunScan::Record(long line, std::string_view key, std::string_view record, std::vector<InputProblem>& problems) {
  const size_t first = problems.size();
  Check(key, record, problems);
  for (size_t i = first; i < problems.size(); ++i) problems[i].line = line;
  if (keyFields_.size() >= kKeyFieldCount && keyFields_[kKeyRecordType] == "6000") chargeLine_ = line;
}

void RunScan::Check(std::string_view key, std::string_view record, std::vector<InputProblem>& problems) {
  ++records_;
  keyFields_.Find(key);
  if (keyFields_.size() < kKeyFieldCount) {
    problems.push_back({"", -1, "", "",
                        "the record key has " + std::to_string(keyFields_.size()) +
                            " fields; a key has at least 11 (0 to 10), separated by //"});
    return;
  }
  const std::string type(keyFields_[kKeyRecordType]);
  if (FindRecordAction(type) == nullptr) {
    problems.push_back({"", -1, "", "",
                        "record type \"" + Shown(type) + "\" (key field 10) is not one of the input format's"});
    return;
  }
  if (records_ == 1) {
    if (type != "1000") problems.push_back({type, -1, "", "", "the run's first record must be a practice record (1000)"});
    if (!IsBatchNumber(keyFields_[kKeyBatchNumber]))
      problems.push_back({type, -1, "", "",
                          "key field 3 (batch number) \"" + Shown(keyFields_[kKeyBatchNumber]) +
                              "\" is not a whole number from 0 to 32767"});
  }
  order_.Next(type, problems);
  fields_.Find(record);
  checks_.Check(type, record, fields_, problems);
}

void RunScan::End(std::vector<InputProblem>& problems) {
  const size_t first = problems.size();
  order_.End(problems);
  for (size_t i = first; i < problems.size(); ++i) problems[i].line = chargeLine_;
}

}  // namespace slv837i
