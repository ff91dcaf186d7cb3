// Builds input records for the tests from "field n = value" pairs, so that no test spells out a
// hundred "//" by hand: field 0 is the record type, every other field up to the count is "."
// (the host's empty field) unless a value is given for it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace slv837i::testing {

using FieldValues = std::initializer_list<std::pair<int, std::string>>;

template <typename Values>
std::string BuildRecordFrom(std::string_view type, int fieldCount, const Values& values) {
  std::vector<std::string> fields(fieldCount, ".");
  fields[0] = type;
  for (const auto& [n, value] : values) {
    if (n >= static_cast<int>(fields.size())) fields.resize(n + 1, ".");
    fields[n] = value;
  }
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) record += (i == 0 ? "" : "//") + fields[i];
  return record;
}

inline std::string BuildRecord(std::string_view type, int fieldCount, FieldValues values = {}) {
  return BuildRecordFrom(type, fieldCount, values);
}

// A charge record (6000) holding what every charge must: one unit of 100.00 on 12/01/2026 under
// revenue code 0450, billed to the first insurance. The values given replace these.
inline std::string BuildCharge(int fieldCount, FieldValues values = {}) {
  std::vector<std::pair<int, std::string>> all = {{42, "1"}, {43, "100.00"}, {53, "12/01/2026"}, {63, "0450"}, {70, "1"}};
  all.insert(all.end(), values.begin(), values.end());
  return BuildRecordFrom("6000", fieldCount, all);
}

// A record key of eleven fields: batch number in field 3, record type in field 10.
inline std::string RecordKey(std::string_view type, std::string_view batch = "42") {
  return "CLINIC//0001//20261201//" + std::string(batch) + "//PT01//SUB01//CH01//20261201//0001//0//" +
         std::string(type);
}

}  // namespace slv837i::testing
