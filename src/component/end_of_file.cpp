// The end of a run: ProcessEndOfFile finishes the claim file and closes the log;
// ProcessFormattedRecords checks that the output was named and nothing is pending.
#include <algorithm>

#include "component/format_run.h"
#include "core/number_text.h"
#include "x12/envelope.h"
#include "x12/segment_writer.h"

namespace slv837i {

int16_t FormatRun::ProcessEndOfFile() {
  try {
    MessageQueue& queue = run.diag.gMsgArray;
    queue.ClearMessageArray();
    run.WriteLog("ProcessEndOfFile()");
    run.WriteLog(std::string("gbThereWasAFatalError = ") + BoolText(run.gbThereWasAFatalError));

    int16_t status = 0;
    bool stepFailed = false;
    // A charge the run left open is closed here, as its closing record would have, and holds back
    // the claim it joins.
    problems_.clear();
    order_.End(problems_);
    for (const InputProblem& problem : problems_) {
      run.diag.AddToMessageArray(MessageQueue::kError, problem.Text() + "; its claim is held back");
      run.refusedGroupRecord = true;
      status = 1;
    }
    if (!problems_.empty() && assembler.CloseChargeGroup() == 3) status = 3;
    if (run.gbThereWasAFatalError || run.giChargeGroups < 1) {
      run.WriteLog("VC++ says there was a Fatal Error (or zero records)");
    } else {
      // The open claim, then SE, GE and IEA; the first failure stops them and leaves the file open.
      // A full test-claim window takes no further claim: the open one holds only the charges that
      // arrived before the window closed.
      for (auto step : {+[](FormatRun& f) { return f.TestClaimWindowIsFull() ? int16_t{0} : f.assembler.WriteClaim(); },
                        +[](FormatRun& f) { return WriteBatchTrailer(f.run); },
                        +[](FormatRun& f) { return WriteGroupTrailer(f.run); },
                        +[](FormatRun& f) { return WriteFileTrailer(f.run); }}) {
        int16_t stepStatus = step(*this);
        status = std::max(status, stepStatus);
        if (stepStatus == 3) {
          stepFailed = true;
          break;
        }
      }
    }
    if (!run.heldClaims.empty()) {
      std::string accounts;
      for (const std::string& account : run.heldClaims) accounts += (accounts.empty() ? "" : ", ") + account;
      const bool one = run.heldClaims.size() == 1;
      run.diag.AddToMessageArray(MessageQueue::kError,
                                 std::to_string(run.heldClaims.size()) + (one ? " claim was" : " claims were") +
                                     " held back, not written (the messages before say why): patient account" +
                                     (one ? " " : "s ") + accounts);
      status = std::max<int16_t>(status, 1);
    }
    // Every claim held back: there is no claim file to give the name to.
    const bool nothingWritten = !stepFailed && run.giChargeGroups >= 1 && !run.gbThereWasAFatalError &&
                                !assembler.AnyClaimWritten();
    if (nothingWritten) {
      run.claimFile.Discard();
      run.diag.AddToMessageArray(MessageQueue::kError, "No claim was written: no claim file is made");
      NoteEarlierClaimFile();
    } else if (!stepFailed) {
      status = std::max(status, CloseASCIIout(run, run.LastTop.submitter.sOutputOption()));
    }
    // A claim file that could not be finished never takes the claim file's name.
    if (status == 3) NoteEarlierClaimFile();

    if (queue.GetNextEntryNr() > 1) {
      run.WriteLog("ProcessEndOfFile:  Had extra messages in error array");
      status = std::max<int16_t>(status, 1);  // a failure (3) stays a failure
    }
    CloseLog();
    if (!queue.Empty()) status = std::max<int16_t>(status, 1);  // the log could not be written
    return status;
  } catch (...) {
    msErrorMsg = run.diag.ReportError(" Had a problem in ProcessEndOfFile()  Error: ",
                                      AsRunError(std::current_exception()));
    return 1;
  }
}

int16_t FormatRun::ProcessFormattedRecords() {
  try {
    MessageQueue& queue = run.diag.gMsgArray;
    queue.ClearMessageArray();
    run.WriteLog("ProcessFormattedRecords()");
    if (!HaveASCIIFilenm()) return 1;
    if (!queue.Empty()) {
      run.WriteLog("ProcessFormattedRecords:  Had extra messages in error array");
      return 1;
    }
    return 0;
  } catch (...) {
    RunError error = AsRunError(std::current_exception());
    const char* prefix = error.Number() == 53 ? "ProcessFormattedRecords()  File Not Found: "
                                              : "ProcessFormattedRecords()  Error: ";
    msErrorMsg = prefix + SignedText(error.Number()) + " " + error.Description();
    run.diag.AddToMessageArray(MessageQueue::kError, msErrorMsg);
    run.WriteLog(msErrorMsg);
    run.diag.AddToMessageArray(MessageQueue::kError, "File: " + run.gsASCIIFilenm);
    return 1;
  }
}

}  // namespace slv837i
