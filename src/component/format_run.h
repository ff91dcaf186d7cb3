// The run behind one Format_Class: the run's state and the routines of the host protocol —
// host messages and capability strings, record intake, the log routines and end of file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/claim_assembler.h"
#include "records/input_problems.h"
#include "records/parse_context.h"
#include "records/record_checks.h"
#include "records/split_fields.h"
#include "refdata/reference_data.h"
#include "report/printer_directory.h"
#include "state/run_state.h"

namespace slv837i {

class FormatRun {
 public:
  FormatRun();   // Class_Initialize
  ~FormatRun();  // Class_Terminate
  FormatRun(const FormatRun&) = delete;
  FormatRun& operator=(const FormatRun&) = delete;

  // Public members.
  std::string msErrorMsg;
  std::string GetAMessage(int32_t lIndex) { return run.diag.gMsgArray.GetAMessage(lIndex); }
  int16_t HereIsAMessage(const std::string& sMsgNr, const std::string& sMsg);
  int16_t FormatRecord(const std::string& strKey, const std::string& sRec);
  int16_t ProcessEndOfFile();
  int16_t ProcessFormattedRecords();

  // The host has put every record of the run through the same checks before sending it (the
  // command line does, before it writes anything): the fields of each record are not checked again.
  void SkipRecordChecks() { recordsChecked_ = true; }

  RunState run;
  ReferenceData refdata{run};
  ClaimAssembler assembler{run, refdata.npiLegacy};

  // The printers key "7" chooses from, and the one chosen for the summary report ("" = default).
  std::unique_ptr<PrinterDirectory> printers;
  std::string currentPrinter;

  // What the record parsers work with.
  ParseContext Context() { return ParseContext{run.diag, run.clock, run.gsFormatName, refdata, run.recordFields, &run.recordFieldsOf}; }

  // Log routines.
  std::string LogFileName() const;
  int16_t OpenLog();
  void CloseLog();
  void DeleteLog();

  // The test-claim window is on and has counted its last claim: further records are ignored.
  bool TestClaimWindowIsFull() const { return run.gbTestClaims && run.giclaims_counted >= run.giTestClaims_Ending; }

  // Checks of the output names; each queues its message 3 when it fails.
  bool HaveOutputPath();
  bool HaveASCIIFilenm();

 private:
  void Shared_Initialize();
  void GetBillingComponentManager();

  // Host keys of HereIsAMessage.
  struct HostKey {
    std::string_view key;
    int16_t (FormatRun::*action)(const std::string& sMsg);
  };
  static const HostKey kHostKeys[];
  int16_t KeyOutputPath(const std::string& sMsg);
  int16_t KeyOutputFile(const std::string& sMsg);
  int16_t KeyFatalError(const std::string& sMsg);
  int16_t KeyOffsets(const std::string& sMsg);
  int16_t KeyLogLevel(const std::string& sMsg);
  int16_t KeyTestClaims(const std::string& sMsg);
  int16_t KeyPrinter(const std::string& sMsg);
  int16_t KeyListReports(const std::string& sMsg);
  int16_t KeyReport(const std::string& sMsg);
  int16_t KeyCapabilities(const std::string& sMsg);
  int16_t KeyConnectionString(const std::string& sMsg);
  int16_t KeyBatchRowId(const std::string& sMsg);
  int16_t KeyUser(const std::string& sMsg);
  int16_t KeyVersion(const std::string& sMsg);
  int16_t KeyHowManyClaims(const std::string& sMsg);
  // Chooses the printer queue of that name; false when there is none.
  bool SelectPrinter(const std::string& sMsg);
  void ChooseReport(const std::string& sMsg);
  void OpenDatabase(const std::string& sMsg);

  int16_t DispatchRecord(std::string_view recordType, const std::string& sRec);
  int16_t Refuse(std::string_view recordType, int16_t status);
  int16_t FormatRecordError(const std::string& strKey);
  bool RefuseBatchNumber(const std::string& strKey);
  // When the claim file's name holds a file already (an earlier run's), says that it stays as it
  // was (message 3): for the failures that end a run before its claim file is complete.
  void NoteEarlierClaimFile();

  bool claimFileStarted_ = false;  // the claim file was started (or could not be)
  bool recordsChecked_ = false;    // the host checked the records' fields (see SkipRecordChecks)
  RecordChecks checks_;             // the checks of each record's fields
  RecordOrder order_;               // the order of the run's records so far
  std::vector<InputProblem> problems_;  // the problems of the record at hand

  FieldPositions keyFields_;  // the fields of the current record key
};

}  // namespace slv837i
