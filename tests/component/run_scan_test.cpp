// The checks of a whole run before anything is formatted: the key, the record type, the first
// record and its batch number, each record's fields and the order of the records, each problem on
// its line.
#include "component/run_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/record_builder.h"

namespace slv837i {
namespace {

using testing::BuildCharge;
using testing::BuildRecord;
using testing::RecordKey;

struct Line {
  std::string key, record;
};

// "line N: text" for every problem of the run.
std::vector<std::string> Problems(const std::vector<Line>& run) {
  RunScan scan;
  std::vector<InputProblem> problems;
  long number = 0;
  for (const Line& line : run) scan.Record(++number, line.key, line.record, problems);
  scan.End(problems);
  std::vector<std::string> texts;
  for (const InputProblem& p : problems) texts.push_back("line " + std::to_string(p.line) + ": " + p.Text());
  return texts;
}

// The records a charge needs in force, then one charge and its closing record.
std::vector<Line> GoodRun() {
  std::vector<Line> run;
  for (const auto& [type, count] : {std::pair{"1000", 25}, {"1050", 30}, {"2000", 35}, {"3000", 33}, {"4000", 50}, {"5000", 65}})
    run.push_back({RecordKey(type), BuildRecord(type, count, {{1, "X1"}})});
  run.push_back({RecordKey("6000"), BuildCharge(102)});
  run.push_back({RecordKey("6990"), BuildRecord("6990", 1)});
  return run;
}

TEST(RunScan, AGoodRunHasNoProblem) { EXPECT_EQ(Problems(GoodRun()), std::vector<std::string>{}); }

TEST(RunScan, NamesTheLineOfEachProblem) {
  struct Case {
    std::string what;
    void (*edit)(std::vector<Line>& run);
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"a first record that is not a practice record", [](std::vector<Line>& run) { std::swap(run[0], run[1]); },
       {"line 1: record 1050: the run's first record must be a practice record (1000)"}},
      {"a batch number out of range", [](std::vector<Line>& run) { run[0].key = RecordKey("1000", "32768"); },
       {"line 1: record 1000: key field 3 (batch number) \"32768\" is not a whole number from 0 to 32767"}},
      {"a short key", [](std::vector<Line>& run) { run[4].key = "A//B"; },
       {"line 5: the record key has 2 fields; a key has at least 11 (0 to 10), separated by //",
        "line 7: record 6000: a charge before the records its claim needs: no patient (4000) yet"}},
      {"an unknown record type", [](std::vector<Line>& run) { run.insert(run.begin() + 1, {RecordKey("9999"), "9999"}); },
       {"line 2: record type \"9999\" (key field 10) is not one of the input format's"}},
      {"a charge left open", [](std::vector<Line>& run) { run.pop_back(); },
       {"line 7: record 6000: the last charge is not closed (no 6990 after it before the end of the run)"}},
      {"a field out of its form", [](std::vector<Line>& run) { run[6].record = BuildCharge(102, {{43, "$5"}}); },
       {"line 7: record 6000, field 43 (charge amount) \"$5\": expected amount: digits with at most two decimals (ten before the point), e.g. 1234.56"}},
  };
  for (const Case& c : cases) {
    std::vector<Line> run = GoodRun();
    c.edit(run);
    EXPECT_EQ(Problems(run), c.problems) << c.what;
  }
}

}  // namespace
}  // namespace slv837i
