// Format_Class: the public members forward to the run; no exception leaves them.
#include "slv837i/format_class.h"

#include "component/format_run.h"

namespace slv837i {

Format_Class::Format_Class() : run_(std::make_unique<FormatRun>()) {}
Format_Class::~Format_Class() = default;

const std::string& Format_Class::msErrorMsg() const { return run_->msErrorMsg; }
void Format_Class::msErrorMsg(const std::string& value) {
  try {
    run_->msErrorMsg = value;
  } catch (...) {
    // memory exhausted: the old text stays
  }
}

std::string Format_Class::GetAMessage(int32_t lIndex) {
  try {
    return run_->GetAMessage(lIndex);
  } catch (...) {
    return "END";
  }
}

// The run's members catch their own errors; this last guard only meets a failure of that error
// path itself (memory exhausted while reporting).
template <typename Call>
int16_t Guarded(Call call, int16_t failure) {
  try {
    return call();
  } catch (...) {
    return failure;
  }
}

int16_t Format_Class::HereIsAMessage(const std::string& sMsgNr, const std::string& sMsg) {
  return Guarded([&] { return run_->HereIsAMessage(sMsgNr, sMsg); }, 3);
}

int16_t Format_Class::FormatRecord(const std::string& strKey, const std::string& sRec) {
  return Guarded([&] { return run_->FormatRecord(strKey, sRec); }, 3);
}

int16_t Format_Class::ProcessEndOfFile() {
  return Guarded([&] { return run_->ProcessEndOfFile(); }, 1);
}

int16_t Format_Class::ProcessFormattedRecords() {
  return Guarded([&] { return run_->ProcessFormattedRecords(); }, 1);
}

void Format_Class::SetMessageBox(std::function<void(const std::string&)> show) {
  run_->run.diag.SetMessageBox(std::move(show));
}

void Format_Class::SkipRecordChecks() { run_->SkipRecordChecks(); }

bool Format_Class::FixClock(int year, int month, int day, int hour, int minute, int second) {
  if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return false;
  run_->run.clock.Fix(DateTime{Date{year, month, day}, hour, minute, second});
  return true;
}

}  // namespace slv837i
