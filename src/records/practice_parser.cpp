// The practice record (type 1000): layout, grid lines, and the practice's stored address.
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

constexpr LayoutStep kPracticeLayout[] = {
    Copy(0, 20),
    Rule(EmptySlotRule, PracticeRec::sLegacyId_slot),
    Optional(21),
    Optional(22),
    Optional(23),
    Optional(24),
    Optional(25),
    Rule(CountryRule, PracticeRec::sCountry_slot),
    Group(26, 33),
    Rule(CountryRule, PracticeRec::sPayToCountry_slot),
    Group(34, 43),
    Rule(NPIStartRule, PracticeRec::sNPI_slot),
    Rule(CopySlotRule, PracticeRec::sNPI_slot, PracticeRec::sNPIFromRecord_slot),
};

bool FormatTakesStoredAddress(const std::string& formatName) {
  return formatName.ends_with("_P5") || formatName.ends_with("_I5");
}

}  // namespace

std::span<const LayoutStep> PracticeLayout() { return kPracticeLayout; }

int16_t ParsePracticeRec(const ParseContext& context, const std::string& sRec, PracticeRec& practice) {
  return GuardedParse(context, " ParsePracticeRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParsePracticeRec");
    if (std::string notes = context.lookups.TakeNPILegacyNotes(); !notes.empty()) context.WriteLog(notes);
    SplitAndApplyLayout(context, sRec, kPracticeLayout, practice.Slots());

    LogGridHeading(context, "=== Practice Grid Values ===");
    LogGridValues(context, "Field ", practice.slot, {16, 17, 18, 19, 20, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43});
    context.WriteLog("");

    if (FormatTakesStoredAddress(context.gsFormatName) && !practice.sPayToAddress1().empty() &&
        !context.lookups.FetchOriginalPracticeAddress(practice)) {
      // The record still counts as received: its texts are cleaned all the same.
      DealWithPunctuation_Practice(practice.Slots());
      context.diag.AddToMessageArray(
          MessageQueue::kError,
          context.diag.gsDllName + " ParsePracticeRec had an error when fetching original practice address");
      return 3;
    }
    DealWithPunctuation_Practice(practice.Slots());
    return 0;
  }, [&] { DealWithPunctuation_Practice(practice.Slots()); });
}

}  // namespace slv837i
