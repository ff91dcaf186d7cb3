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

inline std::string BuildRecord(std::string_view type, int fieldCount, FieldValues values = {}) {
  std::vector<std::string> fields(fieldCount, ".");
  fields[0] = type;
  for (const auto& [n, value] : values) {
    if (n >= fieldCount) fields.resize(n + 1, ".");
    fields[n] = value;
  }
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) record += (i == 0 ? "" : "//") + fields[i];
  return record;
}

// A record key of eleven fields: batch number in field 3, record type in field 10.
inline std::string RecordKey(std::string_view type, std::string_view batch = "42") {
  return "CLINIC//0001//20261201//" + std::string(batch) + "//PT01//SUB01//CH01//20261201//0001//0//" +
         std::string(type);
}

}  // namespace slv837i::testing
