// PayAdjHelper: reading the "|"-separated adjustment-code text into PaymentAdjStruct entries and
// merging two such texts into one, summed by group and reason and ordered by group.
#include "slv837i/pay_adj_helper.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/diagnostics.h"
#include "core/message_box.h"
#include "core/number_text.h"
#include "core/run_error.h"
#include "core/version.h"
#include "records/split_fields.h"

namespace slv837i {

namespace {

constexpr std::string_view kItemSeparator = "|";
constexpr size_t kItemsPerEntry = 4;

// A number of units as the run time reads it: the leading numeric part, 0 when there is none.
// A value beyond the range of a double is the run time's overflow.
double ReadUnits(std::string_view item) {
  double value = Val(item);
  if (!std::isfinite(value)) throw RunError::Overflow();
  return value;
}

}  // namespace

PayAdjHelper::PayAdjHelper() : PayAdjHelper(LogLineSink{}) {}

PayAdjHelper::PayAdjHelper(LogLineSink writeLog, ErrorMessageSink queueError, std::string componentName)
    : writeLog_(std::move(writeLog)), queueError_(std::move(queueError)), componentName_(std::move(componentName)) {
  if (componentName_.empty()) componentName_ = std::string(kComponentName) + ".Dll";
}

void PayAdjHelper::ParseThePaymentAdjCodeStructs(const std::string& sAdjCodes,
                                                 std::vector<PaymentAdjStruct>& aStructs) const {
  aStructs.assign(1, PaymentAdjStruct{});
  std::vector<std::string_view> items;
  SplitFieldViews(sAdjCodes, items, kItemSeparator);
  PaymentAdjStruct entry;
  size_t stored = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    switch (k % kItemsPerEntry) {
      case 0:
        entry.sGroup = items[k];
        break;
      case 1:
        entry.sReason = items[k];
        break;
      case 2:
        entry.curAmount = Currency::FromText(items[k]);
        break;
      default:
        entry.dfUnit = ReadUnits(items[k]);
        // The first complete entry replaces the placeholder; every later one grows the array.
        if (stored == 0) aStructs[0] = entry;
        else aStructs.push_back(entry);
        ++stored;
        break;
    }
  }
}

void PayAdjHelper::SortPaymentAdjStructs(std::vector<PaymentAdjStruct>& aStructs) {
  // Only the group is compared (byte by byte, as unsigned characters), and the sort is stable:
  // entries of one group keep the order in which they first appeared, and the empty placeholder
  // comes first.
  std::stable_sort(aStructs.begin(), aStructs.end(),
                   [](const PaymentAdjStruct& a, const PaymentAdjStruct& b) { return a.sGroup < b.sGroup; });
}

void PayAdjHelper::AddThePaymentAdjCodes(std::string& sTot, const std::string& sDetailIns) const {
  try {
    if (writeLog_) writeLog_("AddThePaymentAdjCodes()");
    if (sDetailIns.empty()) return;
    std::vector<PaymentAdjStruct> total;
    std::vector<PaymentAdjStruct> detail;
    ParseThePaymentAdjCodeStructs(sTot, total);
    ParseThePaymentAdjCodeStructs(sDetailIns, detail);

    for (const PaymentAdjStruct& entry : detail) {
      auto same = std::find_if(total.begin(), total.end(), [&](const PaymentAdjStruct& t) {
        return t.sGroup == entry.sGroup && t.sReason == entry.sReason;
      });
      if (same == total.end()) {
        total.push_back(entry);
        continue;
      }
      same->curAmount += entry.curAmount;
      same->dfUnit += entry.dfUnit;
      if (!std::isfinite(same->dfUnit)) throw RunError::Overflow();
    }

    SortPaymentAdjStructs(total);

    std::string merged;
    for (const PaymentAdjStruct& entry : total) {
      if (entry.sGroup.empty()) continue;
      merged += entry.sGroup;
      merged += kItemSeparator;
      merged += entry.sReason;
      merged += kItemSeparator;
      merged += entry.curAmount.ToText();
      merged += kItemSeparator;
      merged += PlainNumberText(entry.dfUnit);
      merged += kItemSeparator;
    }
    if (merged.empty()) return;
    merged.pop_back();  // the final "|"
    sTot = std::move(merged);
  } catch (...) {
    RunError error = AsRunError(std::current_exception());
    std::string text = componentName_ + " AddThePaymentAdjCodes() " + SignedText(error.Number()) + " " +
                       error.Description();
    if (queueError_) queueError_(text);
    else ShowOnStandardError(text);
  }
}

}  // namespace slv837i
