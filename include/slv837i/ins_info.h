// InsInfo: what one insurance contributed to one charge line. InsInfoArray: the InsInfo of the
// four insurance positions of a charge line (positions 1 to 4, matching the other-insurance
// slots), plus the patient's write-off and paid amounts. Every charge line of a claim owns one
// array and the claim totals own one more, into which the lines are added with AddToMe.
//
// Both are plain values: copying an array copies its four members. Errors are raised as
// exceptions derived from std::runtime_error whose text is the run-time error description
// ("Subscript out of range" for a position outside the array).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "slv837i/currency.h"
#include "slv837i/host_sinks.h"

namespace slv837i {

class InsInfo {
 public:
  bool bUsed = false;                   // the position holds an insurance
  bool bBillingInsurance = false;       // this is the insurance being billed
  std::string sNUVInsuranceCategoryCd;  // insurance type code ("MCR", "MCA", ...)
  std::string sMedigap;                 // Medigap indicator
  std::string sCrossOver;               // crossover indicator (one character)
  Currency curAmtPayerPaid;
  Currency curAmtAllowed;
  Currency curAmtDeductible;
  Currency curAmtInsWriteOff;
  Currency curAmtCoIns;
  std::string sLastPaymentDate;  // adjudication (last payment) date, as received
  std::string sPaymentAdjCodes;  // "group|reason|amount|units|..." as PayAdjHelper writes it

  // Both flags false, every text empty, every amount 0.
  void EmptyMe();

  bool operator==(const InsInfo&) const = default;
};

class InsInfoArray {
 public:
  // The four members start empty. showMessageBox is where IsPreviousInsuranceMedicare shows its
  // out-of-bounds text; empty means standard error.
  explicit InsInfoArray(MessageBoxSink showMessageBox = {});

  Currency curAmtPatWriteOff;  // patient write-off amount
  Currency curAmtPatientPaid;  // amount paid by the patient

  // EmptyMe on positions 1 to 4, both patient amounts 0.
  void Empty_Me();

  // The member at position n, shared: changes made through it change the array. Position 0
  // exists but holds no object (nullptr); any n outside 0 to 4 raises "Subscript out of range".
  InsInfo* GetInsInfo(int16_t n);
  const InsInfo* GetInsInfo(int16_t n) const;

  // Whether the insurance before position iIndex is Medicare and the one at iIndex is not:
  // false for 1; for 2 to 4 true exactly when position iIndex - 1 has the category "MCR" and
  // position iIndex has another. Outside 1 to 4 the text
  // "IsPreviousInsuranceMedicare index (<n>) is out of bounds" is shown in the message box and
  // the call raises an error (position 0 holds no object, the others are out of range).
  bool IsPreviousInsuranceMedicare(int16_t iIndex) const;

  // Adds another line's array into this one. For each position whose member in obj is used:
  // the member here becomes used, takes obj's billing flag, category, Medigap and crossover
  // texts, adds obj's five amounts, and takes obj's last payment date when its own compares
  // lower as text (byte by byte); the adjustment codes are left alone. Positions not used in
  // obj are left as they are. obj's patient amounts are added to this array's own two.
  void AddToMe(const InsInfoArray& obj);

  void SetMessageBox(MessageBoxSink showMessageBox) { showMessageBox_ = std::move(showMessageBox); }

  // Equal when the patient amounts and the four members are equal (the message box is no part
  // of the value).
  bool operator==(const InsInfoArray& other) const {
    return curAmtPatWriteOff == other.curAmtPatWriteOff && curAmtPatientPaid == other.curAmtPatientPaid &&
           members_ == other.members_;
  }

 private:
  std::array<InsInfo, 4> members_;  // positions 1 to 4
  MessageBoxSink showMessageBox_;
};

}  // namespace slv837i
