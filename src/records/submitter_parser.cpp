// The submitter record (type 1050).
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

constexpr LayoutStep kSubmitterLayout[] = {
    Copy(0, 29),
    Group(30, 31),  // group A
    Group(32, 34),  // group B
};

}  // namespace

int16_t ParseSubmitterRec(const ParseContext& context, const std::string& sRec, SubmitterRec& submitter) {
  return GuardedParse(context, " ParseSubmitterRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseSubmitterRec()");
    SplitAndApplyLayout(context, sRec, kSubmitterLayout, submitter.Slots());
    DealWithPunctuation_Submitter(submitter.Slots());
    return 0;
  });
}

}  // namespace slv837i
