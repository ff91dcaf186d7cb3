// The checks of one record's fields: how many fields it has, control bytes anywhere, each field in
// its form and within its element, the fields it needs, and extension-data values.
#include "records/record_checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/split_fields.h"
#include "support/record_builder.h"

namespace slv837i {
namespace {

using testing::BuildCharge;
using testing::BuildRecord;

// The problems' texts for one record, checked both as a split and by field positions (the two
// must agree).
std::vector<std::string> Problems(const std::string& record) {
  const RecordChecks checks;
  const std::string type = record.substr(0, 4);
  std::vector<std::string_view> split;
  SplitFieldViews(record, split);
  std::vector<InputProblem> fromSplit, fromPositions;
  checks.Check(type, record, std::span<const std::string_view>(split), fromSplit);
  FieldPositions positions;
  positions.Find(record);
  checks.Check(type, record, positions, fromPositions);
  std::vector<std::string> texts, others;
  for (const InputProblem& p : fromSplit) texts.push_back(p.Text());
  for (const InputProblem& p : fromPositions) others.push_back(p.Text());
  EXPECT_EQ(texts, others);
  return texts;
}

TEST(RecordChecks, AGoodRecordHasNoProblem) {
  EXPECT_EQ(Problems(BuildCharge(150, {{6, "99213"}, {129, "E11.9"}})), std::vector<std::string>{});
  EXPECT_EQ(Problems(BuildRecord("5000", 65, {{4, "W100"}, {23, "04/12/1956"}, {38, "ON~CA"}})),
            std::vector<std::string>{});
}

TEST(RecordChecks, NamesEachProblemOfARecord) {
  struct Case {
    std::string record;
    std::vector<std::string> problems;
  };
  const std::string megabyte(1 << 20, 'A');
  const Case cases[] = {
      {BuildCharge(102, {{43, "1,234.56"}, {42, "0"}}),
       {"record 6000, field 42 (units) \"0\": expected units: a number above 0 with at most three decimals, e.g. 1 or 2.5",
        "record 6000, field 43 (charge amount) \"1,234.56\": expected amount: digits with at most two decimals (ten before the point), e.g. 1234.56"}},
      // Required fields, one with a stand-in: an end date takes the place of the service date.
      {BuildCharge(102, {{53, "."}}),
       {"record 6000, field 53 (service date) \"\": expected a value (or one in field 55): date: MM/DD/CCYY (or "
        "MM-DD-CCYY, MMDDCCYY), a real date, e.g. 12/01/2026"}},
      {BuildCharge(102, {{53, "."}, {55, "12/02/2026"}}), {}},
      {BuildRecord("4000", 50), {"record 4000, field 1 (patient account) \"\": expected a value: identifier: letters, "
                                 "digits, blank and . , - _ ( ) / \\ ' &"}},
      // A control byte anywhere, even in a field nothing reads; shown escaped.
      {BuildRecord("4000", 50, {{1, "ACC1"}, {40, "x\x01y"}}),
       {"record 4000, field 40 \"x\\x01y\": expected no control characters"}},
      {BuildRecord("3000", 33, {{4, "PO BOX\x7f 9"}}),
       {"record 3000, field 4 (address line 1) \"PO BOX\\x7F 9\": expected no control characters"}},
      // Lengths: the member identifier with its suffix fills NM109; the value is shown cut.
      {BuildRecord("5000", 65, {{4, std::string(75, 'A')}, {5, "123456"}}),
       {"record 5000, field 4 (member id) \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (75 characters)\": expected at "
        "most 80 characters, not 81 (2010BA NM109 with the field appended to it)"}},
      {BuildRecord("5000", 65, {{4, megabyte}}),
       {"record 5000, field 4 (member id) \"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA... (1048576 characters)\": "
        "expected at most 80 characters, not 1048576 (2010BA NM109 with the field appended to it)"}},
      // Too few fields, or a record that ends inside an all-or-nothing group.
      {BuildRecord("6000", 50), {"record 6000: the record has 50 fields; it needs at least 102 (0 to 101)"}},
      {BuildRecord("6200", 20), {"record 6200: the record has 20 fields and ends inside a group of fields sent whole or not at all"}},
      // A record its gate turns off is not read, so its fields are not looked at.
      {BuildRecord("6120", 43, {{37, "0"}, {39, "123"}}), {}},
      {BuildRecord("6120", 43, {{37, "1"}, {39, "123"}}),
       {"record 6120, field 39 (NPI) \"123\": expected NPI: ten digits with a valid check digit, e.g. 1234567893"}},
      // Extension data: the values of the codes the writers read.
      {BuildRecord("6022", 5, {{1, "20007"}, {2, "0111"}, {3, "20015"}, {4, "X"}}),
       {"record 6022, field 4 (code 20015, present on admission) \"X\": expected present on admission: Y, N, U, W or 1"}},
      {BuildRecord("5010", 5, {{1, "10000"}, {2, "12/8/26"}, {3, "99999"}, {4, "anything"}}),
       {"record 5010, field 2 (code 10000, physical therapy start date (occurrence 35)) \"12/8/26\": expected date: "
        "MM/DD/CCYY (or MM-DD-CCYY, MMDDCCYY), a real date, e.g. 12/01/2026"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Problems(c.record), c.problems) << c.record.substr(0, 80);
}

}  // namespace
}  // namespace slv837i
