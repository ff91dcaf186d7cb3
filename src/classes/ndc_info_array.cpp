// NDCInfoArray: the three drug-code entries of a service line and their filling from the host's
// "code-price-quantity-unit-prescription;..." text.
#include "slv837i/ndc_info.h"

#include <iterator>
#include <vector>

#include "core/run_error.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

constexpr std::string_view kEntrySeparator = ";";
constexpr std::string_view kItemSeparator = "-";
constexpr size_t kEntriesLookedAt = 3;

}  // namespace

NDCInfoArray::NDCInfoArray() { Empty_Me(); }

void NDCInfoArray::Empty_Me() {
  for (NDCInfo& member : members_) member.EmptyMe();
}

NDCInfo& NDCInfoArray::GetNDCInfo(int16_t n) {
  return const_cast<NDCInfo&>(static_cast<const NDCInfoArray*>(this)->GetNDCInfo(n));
}

const NDCInfo& NDCInfoArray::GetNDCInfo(int16_t n) const {
  if (n < 1 || n > static_cast<int16_t>(members_.size())) throw RunError::SubscriptOutOfRange();
  return members_[n - 1];
}

void NDCInfoArray::Fill_Me(const std::string& str) {
  const std::vector<std::string> entries = SplitText(str, kEntrySeparator);
  size_t filled = 0;
  for (size_t e = 0; e < entries.size() && e < kEntriesLookedAt; ++e) {
    if (entries[e].empty()) continue;
    NDCInfo& member = members_[filled++];
    const std::vector<std::string> items = SplitText(entries[e], kItemSeparator);
    std::string* targets[] = {&member.sNDCCode, &member.sUnitPrice, &member.sQuantity, &member.sMeasurement,
                              &member.sPrescriptionNr};
    for (size_t i = 0; i < items.size() && i < std::size(targets); ++i) *targets[i] = items[i];
  }
}

}  // namespace slv837i
