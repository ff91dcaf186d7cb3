// FormatRecord: one call per input record. Counts it, opens the claim file and the log on the
// first record, honours the test-claim window, and dispatches on the record type of its key.
#include <cmath>
#include <filesystem>
#include <system_error>

#include "component/format_run.h"
#include "component/record_actions.h"
#include "component/run_scan.h"
#include "core/number_text.h"
#include "records/input_problems.h"
#include "records/split_fields.h"
#include "records/text_helpers.h"
#include "x12/segment_writer.h"

namespace slv837i {

namespace {

// The key with every "//" broken up, so that it reads as one field in a message.
std::string BreakUpSeparators(std::string key) {
  for (size_t p = key.find("//"); p != std::string::npos; p = key.find("//", p)) key[p] = ' ';
  return key;
}

}  // namespace

int16_t FormatRun::FormatRecord(const std::string& strKey, const std::string& sRec) {
  bool firstKeyUnread = false;  // the first record's key cannot be read: the next record is the first
  try {
    run.diag.gMsgArray.ClearMessageArray();
    ++run.glRecordCount;
    const bool firstRecord = run.glRecordCount == 1;

    if (firstRecord) {
      // Without a claim file name the record starts nothing: the next record is the first.
      if (!HaveASCIIFilenm()) {
        run.glRecordCount = 0;
        return 1;
      }
      HereIsAMessage("5", "2");
      if (RefuseBatchNumber(strKey)) return 3;
    }

    LogFile& log = run.diag.log;
    if (log.giLogLevel != 0) log.WriteLine({SignedDigits(run.glRecordCount), strKey, sRec});
    run.WriteLog("FormatRecord()");

    if (TestClaimWindowIsFull()) {
      run.WriteLog("...ignoring, we already have testclaims_ending= " + SignedText(run.giTestClaims_Ending) +
                   " claims_counted= " + SignedText(run.giclaims_counted));
      return 0;
    }

    keyFields_.Find(strKey);
    // A record whose key cannot be read is not used: the claim the next charge group joins is held
    // back, since it may lack that record.
    if (keyFields_.size() < kKeyFieldCount) {
      run.refusedUnreadRecord = true;
      firstKeyUnread = firstRecord;
      throw RunError::SubscriptOutOfRange();
    }
    const std::string_view recordType = keyFields_[kKeyRecordType];

    if (firstRecord) {
      run.iBatchNumber = ValInt16(keyFields_[kKeyBatchNumber]);
      if (recordType != "1000") {
        run.diag.AddToMessageArray(MessageQueue::kError, "1st Record was not Practice Info (type:1000)");
        run.diag.AddToMessageArray(MessageQueue::kError, "Please call support for help");
        NoteEarlierClaimFile();
        return 3;
      }
    }
    // The claim file is started by the first record that passes the first record's checks, so
    // that a run refused at its start starts none.
    if (!claimFileStarted_) {
      claimFileStarted_ = true;
      if (OpenASCIIout(run) == 3) {
        NoteEarlierClaimFile();
        return 3;
      }
    }

    return DispatchRecord(recordType, sRec);
  } catch (...) {
    RunError error = AsRunError(std::current_exception());
    msErrorMsg = run.diag.ReportError(" Had a problem in FormatRecord() Error: ", error);
    const int16_t status = FormatRecordError(strKey);
    // A first record whose key cannot be read starts nothing: the next record is the first.
    if (firstKeyUnread) run.glRecordCount = 0;
    return status;
  }
}

int16_t FormatRun::DispatchRecord(std::string_view recordType, const std::string& sRec) {
  const RecordAction* action = FindRecordAction(recordType);
  if (action == nullptr) {
    run.WriteLog("FormatRecord() - Didn't know the case type");
    return 0;
  }
  // The record's place in the run: a closing record or a charge's record outside a charge is
  // refused before it acts; a charge out of place is taken, but holds its claim back.
  problems_.clear();
  order_.Next(recordType, problems_);
  const bool charge = recordType == "6000";
  if (!problems_.empty() && !charge) return Refuse(recordType, 0);
  // Its fields. A record at fault still acts, so that the claims around it break as they would,
  // and the claims that hold its data are held back.
  SplitFieldViews(sRec, run.recordFields);
  run.recordFieldsOf = sRec;
  if (!recordsChecked_) checks_.Check(recordType, sRec, std::span<const std::string_view>(run.recordFields), problems_);
  int16_t status = action->handle(*this, sRec);
  run.recordFieldsOf = {};
  if (charge) run.refusedGroupRecord = !problems_.empty();
  if (!problems_.empty()) return Refuse(recordType, status);
  if (action->isParser && status == 3) return 1;
  if (const uint32_t bit = TopRecordBit(recordType)) run.refusedTopRecords &= ~bit;
  return status;
}

// A record the run cannot use as sent: its problems are reported (a parser reports its own), and
// the claims that would hold its data are held back: those of its charge group, or, for a
// top-level record, every claim until a record of its type arrives again. The run goes on.
int16_t FormatRun::Refuse(std::string_view recordType, int16_t status) {
  for (const InputProblem& problem : problems_)
    run.diag.AddToMessageArray(MessageQueue::kError, problem.TextOfRecord(run.glRecordCount) + "; the record is refused");
  if (const uint32_t bit = TopRecordBit(recordType)) run.refusedTopRecords |= bit;
  else if (IsChargeGroupType(recordType) && order_.GroupOpen()) run.refusedGroupRecord = true;
  run.WriteLog("FormatRecord() - record refused");
  return status == 3 || status == 0 ? 1 : status;
}

// Control numbers are built from the batch number of the first record's key, a 16-bit number: one
// that is not a whole number from 0 to 32767 would make them wrong or stop the run. Such a run is
// refused before its claim file is started, and the next record is again taken as the first.
bool FormatRun::RefuseBatchNumber(const std::string& strKey) {
  std::vector<std::string> fields;
  SplitFields(strKey, fields);
  if (fields.size() <= kKeyBatchNumber) return false;  // a short key takes the error path
  if (IsBatchNumber(fields[kKeyBatchNumber])) return false;
  run.diag.AddToMessageArray(MessageQueue::kError, "Batch number " + fields[kKeyBatchNumber] +
                                                       " of the record key is not a whole number from 0 to 32767:"
                                                       " no claim file is started");
  run.WriteLog("Batch number " + fields[kKeyBatchNumber] + " is not a whole number from 0 to 32767, record refused");
  NoteEarlierClaimFile();
  run.glRecordCount = 0;
  return true;
}

void FormatRun::NoteEarlierClaimFile() {
  std::error_code ignored;
  if (run.gsASCIIFilenm == "?" || !std::filesystem::is_regular_file(run.gsASCIIFilenm, ignored)) return;
  run.diag.AddToMessageArray(MessageQueue::kError,
                             run.gsASCIIFilenm + " still holds the claim file of an earlier run: it was left as it was");
}

// The second message of the error path: which record failed, with its key.
int16_t FormatRun::FormatRecordError(const std::string& strKey) {
  msErrorMsg = "Record# " + SignedText(run.glRecordCount) + " Record Key: " + BreakUpSeparators(strKey);
  run.diag.AddToMessageArray(MessageQueue::kError, msErrorMsg);
  return 3;
}

}  // namespace slv837i
