// CCFormInfoArray: the custom-form answers of one charge, appended in arrival order (a CMS-849
// narrative spread over up to three positions) and sorted by form and sequence for writing.
#include "slv837i/cc_form_info.h"

#include <algorithm>
#include <vector>

#include "core/run_error.h"
#include "records/text_helpers.h"

namespace slv837i {

namespace {

constexpr std::string_view kNarrativeSeparator = ";";
constexpr std::string_view kNarrativeForm = "CMS-849";
constexpr std::string_view kNarrativeFirstNumber = "C1";
// The question numbers of the second and third narrative texts.
constexpr std::string_view kNarrativeContinuations[] = {"C2", "C3"};

bool IsFree(const CCFormInfo& member) { return member.sChargeCustomForm.empty(); }

}  // namespace

CCFormInfoArray::CCFormInfoArray() = default;  // every position holds a new, empty CCFormInfo

void CCFormInfoArray::Empty_Me() {
  std::fill(members_.begin(), members_.begin() + touched_, CCFormInfo{});
  touched_ = 0;
}

CCFormInfo& CCFormInfoArray::GetCustomFormInfo(int16_t n) {
  const CCFormInfo& member = static_cast<const CCFormInfoArray*>(this)->GetCustomFormInfo(n);
  Touch(static_cast<size_t>(n - 1));  // the caller may change it
  return const_cast<CCFormInfo&>(member);
}

const CCFormInfo& CCFormInfoArray::GetCustomFormInfo(int16_t n) const {
  if (n < 1 || n > kPositions) throw RunError::SubscriptOutOfRange();
  return members_[n - 1];
}

void CCFormInfoArray::AddTail(const CCFormInfo& obj) {
  auto free = std::find_if(members_.begin(), members_.end(), IsFree);
  if (free == members_.end()) return;
  // obj may be a member of this array (read through GetCustomFormInfo), so take its answer first.
  const std::string answer = obj.sAnswerValue;
  CCFormInfo& added = *free;
  Touch(static_cast<size_t>(free - members_.begin()));
  added.sChargeCustomForm = obj.sChargeCustomForm;
  added.sQuestionIDName = obj.sQuestionIDName;
  added.sAnswerValue = answer;
  added.DetermineQuestionNumber();
  if (added.sQuestionNumber != kNarrativeFirstNumber || added.sChargeCustomForm != kNarrativeForm) return;

  const std::vector<std::string> texts = SplitText(answer, kNarrativeSeparator);
  added.sAnswerValue = texts[0];
  auto next = free + 1;
  for (size_t i = 1; i < texts.size() && i <= std::size(kNarrativeContinuations); ++i, ++next) {
    if (next == members_.end()) return;
    Touch(static_cast<size_t>(next - members_.begin()));
    next->sChargeCustomForm = added.sChargeCustomForm;
    next->sQuestionIDName = added.sQuestionIDName;
    next->sAnswerValue = texts[i];
    next->sQuestionNumber = kNarrativeContinuations[i - 1];
    next->sQuestionType = "T";
  }
}

void CCFormInfoArray::SortArray() {
  auto end = std::find_if(members_.begin(), members_.end(), IsFree);
  // Form names compare byte by byte as unsigned characters, as std::string does.
  std::stable_sort(members_.begin(), end, [](const CCFormInfo& a, const CCFormInfo& b) {
    if (a.sChargeCustomForm != b.sChargeCustomForm) return a.sChargeCustomForm < b.sChargeCustomForm;
    return a.iSequence < b.iSequence;
  });
}

}  // namespace slv837i
