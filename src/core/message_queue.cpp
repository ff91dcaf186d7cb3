// The host message queue with its growth rule and its reading rule.
#include "core/message_queue.h"

#include <algorithm>

#include "core/number_text.h"

namespace slv837i {

namespace {
constexpr int32_t kGrowth = 10;
}

MessageQueue::MessageQueue() : entries_(kGrowth) {}

void MessageQueue::ClearMessageArray() {
  for (int32_t i = 0; i < used_; ++i) entries_[i] = Entry{};
  used_ = 0;
}

int32_t MessageQueue::GetNextEntryNr() {
  if (used_ >= Size()) entries_.resize(entries_.size() + kGrowth);
  return used_ + 1;
}

void MessageQueue::AddToMessageArray(int16_t nr, std::string text) {
  int32_t index = GetNextEntryNr();
  entries_[index - 1] = Entry{nr, std::move(text)};
  if (nr != 0) used_ = index;
}

std::string MessageQueue::GetAMessage(int32_t lIndex) {
  if (lIndex < 1 || lIndex > Size()) return "END";
  Entry& entry = entries_[lIndex - 1];
  if (entry.iMsgNr == 0) return "END";
  std::string& text = entry.sMsgText;
  if (text.size() >= 2 && !text.ends_with("//")) text += "//";
  return SignedText(entry.iMsgNr) + "//" + text;
}

int16_t MessageQueue::Status() const {
  if (used_ == 0) return 0;
  int16_t highest = 1;
  for (int32_t i = 0; i < used_; ++i) highest = std::max(highest, entries_[i].iMsgNr);
  return highest;
}

}  // namespace slv837i
