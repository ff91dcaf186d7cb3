// The closing record of a charge group (6990): the group's bill instructions, type of bill and
// location key are completed, the break test runs (not for the first group of the run), the
// This sets become the Last sets and the group joins the open claim.
#include "assembly/claim_assembler.h"
#include "records/text_helpers.h"

namespace slv837i {

int16_t ClaimAssembler::CloseChargeGroup() {
  ChargeGroup& group = *run_.g_ThisGroup;
  ChargeRec& charge = group.charge;
  group.Touch(ChargeGroup::kCharge);
  const TopRecords& top = run_.ThisTop;

  // Subscriber field 13 joins the charge's bill instructions.
  if (!top.subscriber.slot[13].empty()) charge.sBillInstructions() += "~" + top.subscriber.slot[13];

  // Type of bill: extension key 20007 of the group, else the insurance's practice grid, else the
  // practice's grid; its last three characters.
  std::string typeOfBill;
  const ExtDataRec& ext6022 = *group.ExtensionOfType(6022);
  if (!GetExtCodeValue(ext6022.sData(), "20007", typeOfBill))
    typeOfBill = !top.insurance.sPraGrid02().empty() ? top.insurance.sPraGrid02() : top.practice.sGrid02();
  if (typeOfBill.size() > 3) typeOfBill = typeOfBill.substr(typeOfBill.size() - 3);
  charge.sTypeOfBill() = typeOfBill;

  // Location key: the facility's locator code, else the insurance's; three digits at least.
  const std::string& locator = group.facility.Received() && !group.facility.sGrid03().empty()
                                   ? group.facility.sGrid03()
                                   : top.insurance.sPraGrid06();
  run_.ThisLocator = PadString(locator, 3, '0', false);

  ++run_.giChargeGroups;
  if (run_.gbFirstCharge) {
    run_.gbFirstCharge = false;
    run_.WriteLog("1st Charge, not calling CheckBreak()");
  } else if (CheckBreak() == 3) {
    return 3;
  }
  CopyThisTopToLast();
  CopyThisGroupToLast();
  // A group with a refused record (or after a record whose key could not be read), or a claim whose
  // top-level records include a refused one, holds the claim it joins back.
  if (run_.refusedGroupRecord || run_.refusedUnreadRecord || run_.refusedTopRecords != 0) run_.bClaimHeld = true;
  run_.refusedGroupRecord = run_.refusedUnreadRecord = false;
  run_.LastLocator = run_.ThisLocator;
  ChargeRec& lastCharge = run_.g_LastGroup->charge;
  lastCharge.sLineNote() = Strip19FromNarrative(lastCharge.sLineNote());
  return DealWithLastGroup();
}

}  // namespace slv837i
