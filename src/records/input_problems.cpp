// Input problems as text, and the order of a run's records.
#include "records/input_problems.h"

#include <cstdio>

namespace slv837i {

std::string Shown(std::string_view value) {
  constexpr size_t kLongest = 40;
  std::string shown;
  for (size_t i = 0; i < value.size() && i < kLongest; ++i) {
    const unsigned char c = static_cast<unsigned char>(value[i]);
    if (c < 0x20 || c >= 0x7F || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  if (value.size() > kLongest) shown += "... (" + std::to_string(value.size()) + " characters)";
  return shown;
}

// What follows the record's name: ", field 43 (charge amount) "1,2": expected ..." or ": ...".
std::string InputProblem::Detail() const {
  if (field < 0) return ": " + expected;
  std::string text = ", field " + std::to_string(field);
  if (!fieldName.empty()) text += " (" + fieldName + ")";
  return text + " \"" + value + "\": expected " + expected;
}

std::string InputProblem::Text() const {
  if (recordType.empty()) return field < 0 ? expected : "record" + Detail();
  return "record " + recordType + Detail();
}

std::string InputProblem::TextOfRecord(long recordNumber) const {
  std::string text = "Record " + std::to_string(recordNumber);
  if (!recordType.empty()) text += " (type " + recordType + ")";
  return text + Detail();
}

uint32_t TopRecordBit(std::string_view type) {
  const int number = RecordTypeNumber(type);
  if (number < 1000 || number > 5018) return 0;
  for (size_t i = 0; i < std::size(kTopRecordTypes); ++i)
    if (kTopRecordTypes[i] == type) return 1u << i;
  return 0;
}

bool IsChargeGroupType(std::string_view type) {
  const int number = RecordTypeNumber(type);
  return number >= 6000 && number <= 6340;
}

namespace {

// The top-level records a charge needs in force: the practice, who submits, who bills, the payer,
// the patient and the subscriber.
struct Needed {
  std::string_view type;
  std::string_view what;
};
constexpr Needed kNeededByACharge[] = {
    {"1000", "practice"}, {"1050", "submitter"}, {"2000", "billing provider"},
    {"3000", "insurance"}, {"4000", "patient"},  {"5000", "subscriber"},
};

}  // namespace

void RecordOrder::Next(std::string_view type, std::vector<InputProblem>& problems) {
  const std::string recordType(type);
  if (const uint32_t bit = TopRecordBit(type)) {
    arrived_ |= bit;
    return;
  }
  if (type == "6000") {
    if (groupOpen_)
      problems.push_back({recordType, -1, "", "",
                          "a charge while the charge before it is not closed (no 6990 after it): that charge "
                          "is left out"});
    static const uint32_t kAllNeeded = [] {
      uint32_t mask = 0;
      for (const Needed& needed : kNeededByACharge) mask |= TopRecordBit(needed.type);
      return mask;
    }();
    std::string missing;
    if ((arrived_ & kAllNeeded) != kAllNeeded)
      for (const Needed& needed : kNeededByACharge)
        if ((arrived_ & TopRecordBit(needed.type)) == 0)
          missing += std::string(missing.empty() ? "" : ", ") + std::string(needed.what) + " (" + std::string(needed.type) + ")";
    if (!missing.empty())
      problems.push_back({recordType, -1, "", "", "a charge before the records its claim needs: no " + missing + " yet"});
    groupOpen_ = true;
    return;
  }
  if (type == "6990") {
    if (!groupOpen_) problems.push_back({recordType, -1, "", "", "a closing record without its charge (no 6000 before it)"});
    groupOpen_ = false;
    return;
  }
  if (IsChargeGroupType(type) && !groupOpen_)
    problems.push_back({recordType, -1, "", "", "a record of a charge outside a charge (no 6000 before it)"});
}

void RecordOrder::End(std::vector<InputProblem>& problems) {
  if (groupOpen_)
    problems.push_back({"6000", -1, "", "", "the last charge is not closed (no 6990 after it before the end of the run)"});
  groupOpen_ = false;
}

}  // namespace slv837i
