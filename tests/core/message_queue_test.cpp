// The host message queue: reading until "END", the "//" rule, growth by 10 and the status rule.
#include "core/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace slv837i {
namespace {

// Tests MessageQueue, an array of numbered messages that the host reads by 1-based index until it
// gets "END". AddToMessageArray stores a number and text in the next free entry and grows the
// array by 10 when none is left; number 0 leaves the entry free. GetAMessage returns the number as
// signed text, then "//", then the text with "//" appended unless it already ends in "//" or is
// shorter than two characters. Status is the highest number queued, but at least 1 once any entry
// is taken.
TEST(MessageQueue, FreshQueueIsEmpty) {
  MessageQueue queue;
  EXPECT_EQ(queue.GetAMessage(1), "END");
  EXPECT_EQ(queue.Status(), 0);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(queue.Size(), 10);
  EXPECT_EQ(queue.GetNextEntryNr(), 1);
}

TEST(MessageQueue, IndexesOutsideTheUsedPartGiveEnd) {
  MessageQueue queue;
  queue.AddToMessageArray(MessageQueue::kReply, "Summary");
  // Index 0, negative indexes and indexes past the used part, even past the array's size, all give
  // "END" rather than failing.
  for (int32_t index : {0, -1, 2, 10, 11, 1000}) EXPECT_EQ(queue.GetAMessage(index), "END") << index;
  EXPECT_EQ(queue.GetAMessage(1), " 1//Summary//");
}

TEST(MessageQueue, ReadingAppendsTheClosingSeparatorOnce) {
  struct Case {
    const char* text;
    const char* returned;
  };
  // For "A/" the last two characters are not "//", so "//" is added and gives "A///"; "//" already
  // ends that way and stays as it is.
  const Case cases[] = {
      {"BCM//0011//~VOIDADJ~", " 1//BCM//0011//~VOIDADJ~//"},
      {"TOTALCLAIMS//25//", " 1//TOTALCLAIMS//25//"},  // already ends in "//"
      {"AB", " 1//AB//"},                                // two characters: appended
      {"A", " 1//A"},                                    // one character: left alone
      {"", " 1//"},
      {"//", " 1////"},
      {"A/", " 1//A///"},
  };
  for (const Case& c : cases) {
    MessageQueue queue;
    queue.AddToMessageArray(MessageQueue::kReply, c.text);
    EXPECT_EQ(queue.GetAMessage(1), c.returned) << '"' << c.text << '"';
    // The second reading must match the first, so the closing "//" is not added to the stored text
    // again.
    EXPECT_EQ(queue.GetAMessage(1), c.returned) << "second reading of \"" << c.text << '"';
  }
}

TEST(MessageQueue, MessageNumberIsWrittenAsSignedText) {
  MessageQueue queue;
  queue.AddToMessageArray(MessageQueue::kError, "Output Path was not set. ");
  queue.AddToMessageArray(-2, "odd");
  EXPECT_EQ(queue.GetAMessage(1), " 3//Output Path was not set. //");
  EXPECT_EQ(queue.GetAMessage(2), "-2//odd//");
}

TEST(MessageQueue, GrowsByTenAndKeepsTheOrder) {
  MessageQueue queue;
  for (int i = 1; i <= 10; ++i) queue.AddToMessageArray(MessageQueue::kReply, "msg " + std::to_string(i));
  EXPECT_EQ(queue.GetAMessage(11), "END");
  EXPECT_EQ(queue.GetNextEntryNr(), 11);
  EXPECT_EQ(queue.Size(), 20) << "no free entry left, so the queue grew by 10";
  EXPECT_EQ(queue.GetNextEntryNr(), 11) << "asking again takes no entry";

  // Fifteen more fill entries 11 to 25 and pass 20, so one more growth brings the size to 30.
  for (int i = 11; i <= 25; ++i) queue.AddToMessageArray(MessageQueue::kReply, "msg " + std::to_string(i));
  EXPECT_EQ(queue.Size(), 30);
  for (int i = 1; i <= 25; ++i) EXPECT_EQ(queue.GetAMessage(i), " 1//msg " + std::to_string(i) + "//");
  EXPECT_EQ(queue.GetAMessage(26), "END");
}

TEST(MessageQueue, ClearFreesEveryEntryAndKeepsTheGrowth) {
  MessageQueue queue;
  for (int i = 1; i <= 15; ++i) queue.AddToMessageArray(MessageQueue::kError, "error " + std::to_string(i));
  ASSERT_EQ(queue.Size(), 20);
  queue.ClearMessageArray();
  // Clearing keeps the grown size of 20, and no old text may show after a new add.
  EXPECT_EQ(queue.Size(), 20);
  EXPECT_TRUE(queue.Empty());
  EXPECT_EQ(queue.Status(), 0);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(queue.GetAMessage(i), "END") << i;
  EXPECT_EQ(queue.GetNextEntryNr(), 1);

  queue.AddToMessageArray(MessageQueue::kReply, "after");
  EXPECT_EQ(queue.GetAMessage(1), " 1//after//");
  EXPECT_EQ(queue.GetAMessage(2), "END") << "old entries must not show through";
}

TEST(MessageQueue, NumberZeroLeavesTheEntryFree) {
  MessageQueue queue;
  // Number 0 marks an entry as free, so this add is invisible and the next real add takes entry 1.
  queue.AddToMessageArray(0, "free");
  EXPECT_EQ(queue.GetAMessage(1), "END");
  EXPECT_EQ(queue.Status(), 0);
  EXPECT_EQ(queue.GetNextEntryNr(), 1);
  queue.AddToMessageArray(MessageQueue::kReply, "taken");
  EXPECT_EQ(queue.GetAMessage(1), " 1//taken//");
}

TEST(MessageQueue, StatusIsTheHighestNumberButAtLeastOne) {
  struct Case {
    std::vector<int16_t> numbers;
    int16_t status;
  };
  const Case cases[] = {
      {{}, 0}, {{1}, 1}, {{3}, 3}, {{1, 3, 1}, 3}, {{3, 1}, 3}, {{1, 1, 1}, 1}, {{-1}, 1},
  };
  for (const Case& c : cases) {
    MessageQueue queue;
    for (int16_t nr : c.numbers) queue.AddToMessageArray(nr, "x");
    EXPECT_EQ(queue.Status(), c.status) << ::testing::PrintToString(c.numbers);
  }
}

TEST(MessageQueue, StatusCountsMessagesBeyondTheFirstTen) {
  MessageQueue queue;
  for (int i = 0; i < 12; ++i) queue.AddToMessageArray(MessageQueue::kReply, "x");
  queue.AddToMessageArray(MessageQueue::kError, "late error");
  // The error sits in entry 13, past the first ten, so Status must scan the grown part too.
  EXPECT_EQ(queue.Status(), 3);
}

}  // namespace
}  // namespace slv837i
