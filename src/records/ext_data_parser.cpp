// Extension-data records (types 5010 to 5018 and 6010 to 6028): the fields after the key are
// packed as "~" code value "~" code value ... "~", codes cut to five characters.
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

int16_t ExtDataStruct(const ParseContext& context, const std::string& sRec, ExtDataRec& ext) {
  return GuardedParse(context, " ParseExtDataRec()  Error: ", [&]() -> int16_t {
    context.WriteLog("ExtDataStruct()");
    const std::vector<std::string_view>& fields = context.fields;
    SplitRecord(context, sRec);
    ext.sRecType() = fields.at(0);
    std::string& data = ext.sData();
    data.clear();
    for (size_t i = 1; i < fields.size(); ++i) {
      if (i % 2 == 1) data.append("~").append(fields[i].substr(0, 5));
      else data += fields[i];
    }
    if (!data.empty()) data += "~";
    return 0;
  });
}

}  // namespace slv837i
