// The calculation-preference (type 3100) and break-preference (type 3101) records.
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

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

int16_t ParseCalcPrefRec(const ParseContext& context, const std::string& sRec, CalcPrefRec& calcPref) {
  return GuardedParse(context, " ParseCalcPrefRec()  Error: ", [&]() -> int16_t {
    context.WriteLog("ParseCalcPrefRec()");
    SplitAndApplyLayout(context, sRec, kCalcPrefLayout, calcPref.Slots());
    DealWithPunctuation_CalcPref(calcPref.Slots());
    return 0;
  });
}

int16_t ParseBreakPrefRec(const ParseContext& context, const std::string& sRec, BreakPrefRec& breakPref) {
  return GuardedParse(context, " ParseBreakPrefRec()   Error: ", [&]() -> int16_t {
    context.WriteLog("ParseBreakPrefRec()");
    SplitAndApplyLayout(context, sRec, kBreakPrefLayout, breakPref.Slots());
    DealWithPunctuation_BreakPref(breakPref.Slots());
    return 0;
  });
}

}  // namespace slv837i
