// InsInfoArray: the four insurance positions of a charge line or of the claim totals, the
// Medicare-before test and the adding of one line's array into the totals.
#include "slv837i/ins_info.h"

#include "core/message_box.h"
#include "core/number_text.h"
#include "core/run_error.h"

namespace slv837i {

namespace {

constexpr int16_t kFirstPosition = 1;
constexpr int16_t kLastPosition = 4;

// The error of reading a member of position 0, which holds no object.
RunError NoObjectError() { return RunError{91, "Object variable or With block variable not set"}; }

}  // namespace

InsInfoArray::InsInfoArray(MessageBoxSink showMessageBox) : showMessageBox_(std::move(showMessageBox)) {
  Empty_Me();
}

void InsInfoArray::Empty_Me() {
  for (InsInfo& member : members_) member.EmptyMe();
  curAmtPatWriteOff = Currency();
  curAmtPatientPaid = Currency();
}

InsInfo* InsInfoArray::GetInsInfo(int16_t n) {
  return const_cast<InsInfo*>(static_cast<const InsInfoArray*>(this)->GetInsInfo(n));
}

const InsInfo* InsInfoArray::GetInsInfo(int16_t n) const {
  if (n < 0 || n > kLastPosition) throw RunError::SubscriptOutOfRange();
  if (n == 0) return nullptr;
  return &members_[n - 1];
}

bool InsInfoArray::IsPreviousInsuranceMedicare(int16_t iIndex) const {
  if (iIndex == kFirstPosition) return false;
  if (iIndex < kFirstPosition || iIndex > kLastPosition) {
    std::string text = "IsPreviousInsuranceMedicare index (" + SignedText(iIndex) + ") is out of bounds";
    if (showMessageBox_) showMessageBox_(text);
    else ShowOnStandardError(text);
    // Reading the category of the position fails as the run time would: position 0 holds no
    // object, every other position lies outside the array.
    if (iIndex == 0) throw NoObjectError();
    throw RunError::SubscriptOutOfRange();
  }
  return members_[iIndex - 1].sNUVInsuranceCategoryCd != "MCR" &&
         members_[iIndex - 2].sNUVInsuranceCategoryCd == "MCR";
}

void InsInfoArray::AddToMe(const InsInfoArray& obj) {
  for (size_t i = 0; i < members_.size(); ++i) {
    const InsInfo& from = obj.members_[i];
    if (!from.bUsed) continue;
    InsInfo& to = members_[i];
    to.bUsed = true;
    to.bBillingInsurance = from.bBillingInsurance;
    to.sNUVInsuranceCategoryCd = from.sNUVInsuranceCategoryCd;
    to.sMedigap = from.sMedigap;
    to.sCrossOver = from.sCrossOver;
    to.curAmtPayerPaid += from.curAmtPayerPaid;
    to.curAmtAllowed += from.curAmtAllowed;
    to.curAmtDeductible += from.curAmtDeductible;
    to.curAmtInsWriteOff += from.curAmtInsWriteOff;
    to.curAmtCoIns += from.curAmtCoIns;
    // The greater text wins (std::string compares byte by byte as unsigned characters), so an
    // empty date never replaces a filled one.
    if (to.sLastPaymentDate < from.sLastPaymentDate) to.sLastPaymentDate = from.sLastPaymentDate;
  }
  curAmtPatWriteOff += obj.curAmtPatWriteOff;
  curAmtPatientPaid += obj.curAmtPatientPaid;
}

}  // namespace slv837i
