// The queue of numbered messages the component hands back to the host: replies and capability
// strings (number 1) and errors for the user (number 3), read one by one until "END".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace slv837i {

class MessageQueue {
 public:
  static constexpr int16_t kReply = 1;
  static constexpr int16_t kError = 3;

  MessageQueue();

  // Frees every entry; the queue keeps its size (10 at first, and any growth since).
  void ClearMessageArray();
  // The first free index, from 1 upward; the queue grows by 10 when none is free.
  int32_t GetNextEntryNr();
  void AddToMessageArray(int16_t nr, std::string text);

  // The entry at lIndex as " <nr>//<text>", "//" appended to a text of two or more characters
  // that does not end in it (the stored entry changes too); "END" past the used part.
  std::string GetAMessage(int32_t lIndex);

  // 0 when nothing is queued, else the highest message number but at least 1.
  int16_t Status() const;
  bool Empty() const { return used_ == 0; }
  int32_t Size() const { return static_cast<int32_t>(entries_.size()); }

 private:
  struct Entry {
    int16_t iMsgNr = 0;  // 0 marks a free entry and the end of the used part
    std::string sMsgText;
  };
  std::vector<Entry> entries_;  // index 1 of the queue is entries_[0]
  int32_t used_ = 0;            // entries are taken in order, so the used part is a prefix
};

}  // namespace slv837i
