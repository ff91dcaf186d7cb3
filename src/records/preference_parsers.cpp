// The calculation-preference (type 3100) and break-preference (type 3101) records.
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"

namespace slv837i {

namespace {

constexpr LayoutStep kCalcPrefLayout[] = {
    Copy(0, 11),
    Optional(12, "0"),
    Optional(13, "0"),
    Optional(14, "0"),
};

constexpr LayoutStep kBreakPrefLayout[] = {
    Copy(0, 24),
};

}  // namespace

std::span<const LayoutStep> CalcPrefLayout() { return kCalcPrefLayout; }

std::span<const LayoutStep> BreakPrefLayout() { return kBreakPrefLayout; }

int16_t ParseCalcPrefRec(const ParseContext& context, const std::string& sRec, CalcPrefRec& calcPref) {
  static constexpr RecordKind kind{"ParseCalcPrefRec()", " ParseCalcPrefRec()  Error: ",
                                    kCalcPrefLayout, DealWithPunctuation_CalcPref};
  return ParseRecord(context, sRec, calcPref.Slots(), kind);
}

int16_t ParseBreakPrefRec(const ParseContext& context, const std::string& sRec, BreakPrefRec& breakPref) {
  static constexpr RecordKind kind{"ParseBreakPrefRec()", " ParseBreakPrefRec()   Error: ",
                                    kBreakPrefLayout, DealWithPunctuation_BreakPref};
  return ParseRecord(context, sRec, breakPref.Slots(), kind);
}

}  // namespace slv837i
