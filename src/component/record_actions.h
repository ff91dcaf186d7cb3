// What each record type does on arrival: the parser that fills its This structure and the
// corrections that follow it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slv837i {

class FormatRun;

struct RecordAction {
  std::string_view type;
  int16_t (*handle)(FormatRun& format, const std::string& sRec);
  bool isParser;  // a parser's failure (3) reaches the host as 1
};

// The action of a record type, or nullptr for a type the component does not know.
const RecordAction* FindRecordAction(std::string_view recordType);

}  // namespace slv837i
