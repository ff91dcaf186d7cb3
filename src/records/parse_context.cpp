// Splitting a record for its parser once.
#include "records/parse_context.h"

#include "records/split_fields.h"

namespace slv837i {

void SplitRecord(const ParseContext& context, std::string_view sRec) {
  const std::string_view* split = context.fieldsOf;
  if (split != nullptr && split->data() == sRec.data() && split->size() == sRec.size()) return;
  SplitFieldViews(sRec, context.fields);
}

}  // namespace slv837i
