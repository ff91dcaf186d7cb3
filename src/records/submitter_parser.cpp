// The submitter record (type 1050).
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"

namespace slv837i {

namespace {

constexpr LayoutStep kSubmitterLayout[] = {
    Copy(0, 29),
    Group(30, 31),  // group A
    Group(32, 34),  // group B
};

}  // namespace

std::span<const LayoutStep> SubmitterLayout() { return kSubmitterLayout; }

int16_t ParseSubmitterRec(const ParseContext& context, const std::string& sRec, SubmitterRec& submitter) {
  static constexpr RecordKind kind{"ParseSubmitterRec()", " ParseSubmitterRec() Error: ",
                                    kSubmitterLayout, DealWithPunctuation_Submitter};
  return ParseRecord(context, sRec, submitter.Slots(), kind);
}

}  // namespace slv837i
