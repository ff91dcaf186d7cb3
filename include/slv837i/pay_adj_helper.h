// PaymentAdjStruct and PayAdjHelper: the payment adjustments a prior payer made, and the helper
// that reads and merges the adjustment-code text they travel in.
//
// The adjustment-code text is a list of entries with "|" between every item and no terminator,
// each entry four items: group code ("CO", "PR", "OA", ...), reason code, amount, units, for
// example "CO|45|10|1|PR|1|20|1". Items after the last complete entry are ignored. Numbers are
// written in their shortest plain decimal form: "." as decimal point, no thousands separator, no
// exponent, no trailing zeros, "-" for negatives (15, 12.5, 0.5); units with at most fifteen
// significant digits, so that a sum such as 0.1 + 0.2 is written 0.3.
#pragma once

#include <string>
#include <vector>

#include "slv837i/currency.h"
#include "slv837i/host_sinks.h"

namespace slv837i {

struct PaymentAdjStruct {
  std::string sGroup;   // group code
  std::string sReason;  // reason code
  Currency curAmount;   // adjustment amount
  double dfUnit = 0;    // units

  bool operator==(const PaymentAdjStruct&) const = default;
};

// The helper keeps no state between calls. It writes the progress line "AddThePaymentAdjCodes()"
// to writeLog (empty: nowhere) and queues its error texts through queueError (empty: standard
// error); an error text is componentName + " AddThePaymentAdjCodes() " + the error number with a
// leading blank + " " + the error description.
class PayAdjHelper {
 public:
  PayAdjHelper();
  explicit PayAdjHelper(LogLineSink writeLog, ErrorMessageSink queueError = {}, std::string componentName = {});

  // Reads an adjustment-code text into a zero-based array, one element per complete entry;
  // amounts and units are the leading numeric part of their item (0 when there is none), the
  // amount rounded to four decimals. A text without a complete entry gives exactly one
  // placeholder element with empty texts and zero numbers, which every consumer skips because
  // its group is empty.
  void ParseThePaymentAdjCodeStructs(const std::string& sAdjCodes, std::vector<PaymentAdjStruct>& aStructs) const;

  // Merges the entries of sDetailIns into sTot: an entry with the group and reason (exact
  // match) of an entry of sTot adds its amount and units to it, any other entry is appended;
  // the entries are then ordered by group code only (byte by byte; equal groups keep their
  // order) and sTot is rewritten. sTot stays unchanged when sDetailIns is empty, when no entry
  // has a group, or when an error (an amount beyond the range of Currency) was queued.
  void AddThePaymentAdjCodes(std::string& sTot, const std::string& sDetailIns) const;

 private:
  static void SortPaymentAdjStructs(std::vector<PaymentAdjStruct>& aStructs);

  LogLineSink writeLog_;
  ErrorMessageSink queueError_;
  std::string componentName_;
};

}  // namespace slv837i
