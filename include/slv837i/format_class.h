// Format_Class: the claim formatter as a host drives it. One object per billing run: settings and
// commands go in through HereIsAMessage, records through FormatRecord, the end through
// ProcessEndOfFile and ProcessFormattedRecords; the messages each call queued are read back with
// GetAMessage(1), GetAMessage(2), ... until "END". No exception leaves these members. The call
// order, the statuses, refused records and the log (level 2 from the first record until key "5"
// sets another; appended to, never rotated) are as slv837i/slv837i.h describes them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace slv837i {

class FormatRun;

class Format_Class {
 public:
  Format_Class();
  ~Format_Class();
  Format_Class(const Format_Class&) = delete;
  Format_Class& operator=(const Format_Class&) = delete;

  // Text of the last error caught by a public member; "" after construction.
  const std::string& msErrorMsg() const;
  void msErrorMsg(const std::string& value);

  std::string GetAMessage(int32_t lIndex);
  int16_t HereIsAMessage(const std::string& sMsgNr, const std::string& sMsg);
  int16_t FormatRecord(const std::string& strKey, const std::string& sRec);
  int16_t ProcessEndOfFile();
  int16_t ProcessFormattedRecords();

  // Where a modal message box shows its text (it returns once the user pressed "OK").
  // The default writes to standard error.
  void SetMessageBox(std::function<void(const std::string& text)> show);

  // Says that every record of the run has passed the command line's checks of a whole run before
  // it is sent, so that each record's fields are not checked a second time. A host that has not
  // run those checks must not call it: records it sends are then formatted as they stand.
  void SkipRecordChecks();

  // Fixes the run's clock, so that every date and time of the run is this moment.
  // False (and nothing changed) when the values are not a valid date and time.
  bool FixClock(int year, int month, int day, int hour, int minute, int second);

 private:
  std::unique_ptr<FormatRun> run_;
};

}  // namespace slv837i
