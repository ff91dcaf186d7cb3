// The charge record (type 6000): the widest record. Its layout, the ICD-9 or ICD-10 layout told
// apart by the record's length, the approval, bill-instruction and zero rules, the revenue code,
// the extra modifiers, the replacement procedure code and the note rule.
#include "core/assign_distinct.h"
#include "core/number_text.h"
#include "records/punctuation.h"
#include "records/record_layout.h"
#include "records/record_parsers.h"
#include "records/split_fields.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

using C = ChargeRec;

// An approval number that begins with "NONE" means there is none.
void NoneRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  if (slots[a].starts_with("NONE")) slots[a].clear();
}

// The bill instructions are framed by tildes, so that each code can be searched with its tildes.
void WrapBillInstructionsRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  slots[a] = "~" + slots[a] + "~";
}

// A quantity whose numeric value is 0 (an empty or non-numeric text included) is left out.
void ZeroRule(const ParseContext&, std::span<std::string> slots, int a, int) {
  if (Val(slots[a]) == 0) slots[a].clear();
}

constexpr LayoutStep kChargeLayout[] = {
    Copy(0, 87),
    Rule(NoneRule, C::sPrimaryApproval_slot),
    Rule(NoneRule, C::sSecondaryApproval_slot),
    Rule(WrapBillInstructionsRule, C::sBillInstructions_slot),
    Copy(88, 101, 3),
    Optional(102, "", 3),
    Group(103, 117, 3),
    Optional(118, "", 3),
    Optional(119, "0", 3),
    Group(120, 121, 3),
    Group(122, 125, 3),
    Rule(ZeroRule, C::sNDCQuantity_slot),
    Rule(ZeroRule, C::sField127_slot),
    Group(126, 127, 3),
    Optional(128, "", 3),
};

constexpr int kFirstIcd10Field = 129;
constexpr int kFirstIcd10Slot = 132;
constexpr int kLastIcd10Slot = 142;
constexpr int kFirstGridField = 140;
constexpr int kFirstGridSlot = 143;
constexpr int kLastGridSlot = 152;

// A record that ends inside the ICD-10 values or the grid values carries the ones it has; the
// slots of the fields it lacks are left empty.
void Copy(std::span<const std::string_view> fields, ChargeRec& charge, int firstField, int firstSlot, int lastSlot) {
  for (int slot = firstSlot, field = firstField; slot <= lastSlot; ++slot, ++field)
    AssignDistinct(charge.slot[slot], static_cast<size_t>(field) < fields.size() ? fields[field] : std::string_view());
}

void Empty(ChargeRec& charge, int firstSlot, int lastSlot) {
  for (int slot = firstSlot; slot <= lastSlot; ++slot) charge.slot[slot].clear();
}

// Records of 130 to 180 fields carry the ICD-10 values from field 129 on, and the procedure grid
// values 06 to 15 from field 140 on when they reach that far.
void ApplyIcd10Rule(const ParseContext& context, std::span<const std::string_view> fields, ChargeRec& charge) {
  const int u = static_cast<int>(fields.size()) - 1;
  if (u >= 180 || u <= 128) {
    context.WriteLog("blanking ICD10's because I have field 129 but more than 180 fields, or dont have 129");
    context.WriteLog("ubound is " + SignedText(u));
    Empty(charge, kFirstIcd10Slot, kLastIcd10Slot);
    return;
  }
  context.WriteLog("parsing ICD10's because I have field 129 and less than 180 fields");
  Copy(fields, charge, kFirstIcd10Field, kFirstIcd10Slot, kLastIcd10Slot);
  if (u >= kFirstGridField)
    Copy(fields, charge, kFirstGridField, kFirstGridSlot, kLastGridSlot);
  else
    Empty(charge, kFirstGridSlot, kLastGridSlot);
}

// The text of field 0 after its second comma (up to as many characters as the position of a
// third comma).
void ApplyCommaRule(ChargeRec& charge) {
  charge.sRecTypeExtra().clear();
  const std::string& key = charge.sRecType();
  size_t first = key.find(',');
  if (first == std::string::npos) return;
  size_t second = key.find(',', first + 1);
  if (second == std::string::npos) return;
  size_t third = key.find(',', second + 1);
  charge.sRecTypeExtra() = key.substr(second + 1, third == std::string::npos ? std::string::npos : third + 1);
}

void SplitRevenueCode(ChargeRec& charge) {
  std::string code = charge.sRevenueCode();
  SplitAtChar(code, '/', charge.sRevenueCode(), charge.sRevenueCode2());
  charge.sRevenueCode() = PadString(charge.sRevenueCode(), 4, '0', false);
}

// The extra modifiers of procedure grid value 02 fill the empty modifiers, in order.
void UnpackExtraModifiers(ChargeRec& charge) {
  for (int i = 1; i <= 3; ++i) charge.sExtraModifier(i).clear();
  // The words of the grid value, cut at white space (blanks, tabs, line ends).
  const std::string_view grid = charge.sProcGrid02();
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  size_t at = 0;
  for (int i = 1; i <= 3; ++i) {
    while (at < grid.size() && space(grid[at])) ++at;
    if (at == grid.size()) break;
    const size_t start = at;
    while (at < grid.size() && !space(grid[at])) ++at;
    charge.sExtraModifier(i) = grid.substr(start, at - start);
  }
  for (std::string* modifier :
       {&charge.sModifier1(), &charge.sModifier2(), &charge.sModifier3(), &charge.sModifier4()}) {
    if (!modifier->empty()) continue;
    *modifier = charge.sExtraModifier(1);
    charge.sExtraModifier(1) = charge.sExtraModifier(2);
    charge.sExtraModifier(2) = charge.sExtraModifier(3);
    charge.sExtraModifier(3).clear();
  }
}

// A procedure text "BP:<code>" carries a replacement code; the text then comes from the second
// procedure text.
void ApplyBPRule(ChargeRec& charge) {
  if (!charge.sProcedureText().starts_with("BP:")) return;
  charge.sBPCode() = Trim(std::string_view(charge.sProcedureText()).substr(3));
  charge.sProcedureText() = charge.sProcedureText2();
  charge.sProcedureText2().clear();
}

// With the strip flag on, a note that contains the procedure text is dropped.
void ApplyNoteRule(ChargeRec& charge) {
  if (charge.sStripProcFromNote() != "1") return;
  if (StripMidStringFromWholeString(charge.sProcedureText(), charge.sLineNote()) != charge.sLineNote())
    charge.sLineNote().clear();
}

}  // namespace

std::span<const LayoutStep> ChargeLayout() { return kChargeLayout; }

int16_t ParseChargeRec(const ParseContext& context, const std::string& sRec, ChargeRec& charge,
                       const InsuranceRec& insurance, FollowedMarker followed) {
  return GuardedParse(context, " ParseChargeRec() Error: ", [&]() -> int16_t {
    context.WriteLog("ParseChargeRec()");
    followed.sFollowedText.clear();
    followed.bFollowed = false;
    context.WriteLog("** ParseChargeRec  This-followed is now false");

    SplitRecord(context, sRec);
    ApplyLayout(context, kChargeLayout, context.fields, charge.Slots());
    ApplyIcd10Rule(context, context.fields, charge);

    LogGridHeading(context, "=== Charge Procedure Grid Values ===");
    LogGridValues(context, "Field ", charge.slot,
                  {6, 84, 85, 86, 87, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152});
    context.WriteLog("");

    ApplyCommaRule(charge);
    SplitRevenueCode(charge);
    SelectDiagnosisCodeSet(context, charge, insurance);
    UnpackExtraModifiers(charge);
    ApplyBPRule(charge);
    DealWithPunctuation_Charge(charge.Slots());
    ApplyNoteRule(charge);
    return 0;
  }, [&] { DealWithPunctuation_Charge(charge.Slots()); });
}

}  // namespace slv837i
