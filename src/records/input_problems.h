// What is wrong with a run's input, as a host developer needs to hear it: the record, the field
// with its number and name, the value as sent (cut, bytes that do not print shown escaped) and
// what was expected. The command line lists them before it writes anything; the component refuses
// the records they concern.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slv837i {

struct InputProblem {
  std::string recordType;  // "6000"; "" when the record's type is unknown
  int field = -1;          // the field at fault; -1 for the record (or its key) as a whole
  std::string fieldName;
  std::string value;       // as sent, cut and escaped (see Shown)
  std::string expected;    // what was expected, or what is wrong with the record's place
  long line = 0;           // the line of the run it is on, where a whole run is checked (0: none)

  // "record 6000, field 43 (charge amount) "1,234.56": expected amount: digits with at most two
  // decimals, e.g. 1234.56", or "record 6990: a closing record without its charge".
  std::string Text() const;
  // The same naming the record by its number in the run: "Record 34 (type 6000), field 43 ...".
  std::string TextOfRecord(long recordNumber) const;

 private:
  std::string Detail() const;
};

// A value as a message shows it: at most 40 characters, bytes that do not print as \xNN.
std::string Shown(std::string_view value);

// A record type as a number: its four digits, or -1 for any other text.
constexpr int RecordTypeNumber(std::string_view type) {
  if (type.size() != 4) return -1;
  int n = 0;
  for (char c : type) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

// The kinds of top-level record, the records that describe who bills for whom to which payer;
// their position in this list numbers them (a bit each in a mask).
inline constexpr std::string_view kTopRecordTypes[] = {"1000", "1050", "2000", "3000", "3100", "3101", "4000",
                                                       "5000", "5010", "5012", "5014", "5016", "5018"};
// The bit of a top-level record type, or 0 for any other type.
uint32_t TopRecordBit(std::string_view type);

// The order of a run's records, record by record: a charge (6000) needs the top-level records
// that describe its claim in force, opens its group, and is closed by 6990 before the next charge
// and before the end of the run; the charge's own records (6005 to 6340) belong to an open group.
class RecordOrder {
 public:
  // The faults of the next record's place (its type); what kind of fault it is says OpensGroup
  // and the like below.
  void Next(std::string_view type, std::vector<InputProblem>& problems);
  // The faults at the end of the run.
  void End(std::vector<InputProblem>& problems);

  // Whether a charge group is open (a 6000 came and its 6990 not yet).
  bool GroupOpen() const { return groupOpen_; }

 private:
  bool groupOpen_ = false;
  uint32_t arrived_ = 0;  // top-level record types that have arrived (a bit each)
};

// Whether a record type belongs to a charge group (6000 to 6340; 6990 closes it).
bool IsChargeGroupType(std::string_view type);

}  // namespace slv837i
