// The state of one billing run: the host's settings, the run's counters, the claim file, the log
// and message queue, and the clock. One object per run, owned by Format_Class and passed by
// reference to the routines that need it, so that two runs can format side by side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/output_file.h"
#include "core/version.h"
#include "state/claim_data.h"
#include "state/record_sets.h"

namespace slv837i {

struct RunState {
  RunState() : diag(std::string(kComponentName) + ".Dll") {}

  Diagnostics diag;
  Clock clock;

  // Component names: gsFormatName is the component name less its first four and last seven
  // characters ("NEIC_I5"), gsDllName the name followed by ".Dll".
  std::string gsFormatName = std::string(kComponentName).substr(4, std::string(kComponentName).size() - 11);
  const std::string& gsDllName() const { return diag.gsDllName; }

  // Settings from the host's messages.
  std::string gsOutputPath = "?";
  std::string gsASCIIFilenm = "?";
  bool gbThereWasAFatalError = false;
  bool gbTestClaims = false;
  int16_t giTestClaims_Starting = 0;
  int16_t giTestClaims_Ending = 0;
  std::string gsSelectedPrinter;
  int16_t giReportNr = 0;
  std::string gsConnectionString;
  bool gbDBConnectionIsGood = false;
  std::string gsBatchRowID;
  std::string gsUserName;
  float sngOffset1 = 0;  // the two offsets of key "4"; nothing reads them
  float sngOffset2 = 0;

  // Counters of the run.
  int32_t giclaims_counted = 0;  // wider than 16 bits: a run may write more claims
  int32_t glRecordCount = 0;
  int32_t glTotalClaims = 0;
  int32_t giChargeGroups = 0;  // wider than the host's 16 bits: a run may hold more groups
  bool gbFirstCharge = true;
  int16_t iBatchNumber = 0;

  // The claim file (open while giOutFileNr would be above 0) and the segment count of the
  // current transaction set.
  OutputFile claimFile;
  int32_t glSegmentCount = 0;

  // The records just received (This) and those in force for the open claim (Last).
  TopRecords ThisTop;
  TopRecords LastTop;
  // The two groups change places at the end of a group, so they are held by pointer; the last
  // group is also shared with the service line made from it (DetailLine::group).
  std::shared_ptr<ChargeGroup> g_ThisGroup = std::make_shared<ChargeGroup>();
  std::shared_ptr<ChargeGroup> g_LastGroup = std::make_shared<ChargeGroup>();
  // Groups set aside because a service line still showed them; one that no line shows any more
  // is taken again in place of a group that must be emptied while a line shows it.
  std::vector<std::shared_ptr<ChargeGroup>> spareGroups;

  // Need-new flags: the record of that level arrived for the claim written next (for the
  // provider: a new billing-provider loop is needed).
  bool NeedNewPractice = false;
  bool NeedNewSubmitter = false;
  bool NeedNewProvider = false;
  bool NeedNewInsurance = false;
  bool NeedNewPatient = false;
  bool NeedNewSubscriber = false;
  // The claim after the open one opens a new billing-provider loop.
  bool mbNeedNewProviderAfterThisClaim = false;

  // Service-location keys of the group being closed and of the open claim.
  std::string ThisLocator;
  std::string LastLocator;

  // The open claim.
  static constexpr int16_t kMaxDetailLines = 100;
  int16_t giDetailSize = 20;
  std::vector<DetailLine> DETAILArray = std::vector<DetailLine>(20);  // line i at index i - 1
  int16_t giDiagListSize = 12;
  int16_t giMaxDiagPerClaim = 12;
  std::vector<DiagEntry> gDiagArray = std::vector<DiagEntry>(12);  // entry i at index i - 1
  ClaimTotals mClaim;
  bool HasPT = false;
  bool HasOT = false;
  bool HasSP = false;
  bool HasCardiac = false;
  std::string msDelayReasonCode;
  double mdLineCounter = 0;

  // The envelope: counters and the values the headers and trailers share.
  int16_t iGroupCount = 0;     // functional groups in the interchange
  int16_t iBatchCount = 0;     // transaction sets in the group
  int32_t iClaimsInBatch = 0;  // claims in the transaction set (wider than 16 bits: large sets)
  int16_t miLinesWritten = 0;  // service lines written for the claim being written
  int32_t iBHTCount = 0;       // BHT segments of the run, never reset
  int32_t iHLCount = 0;        // last hierarchical ID number used
  std::string sISADate;
  std::string sISATime;
  int32_t glControlNr = 0;
  bool bInterchangeOpen = false;   // an ISA has been written
  bool bBillingAsPractice = true;  // the practice bills (even billing level), else the provider
  BillingEntity billingEntity;     // who bills in the current transaction set (2010AA)
  int32_t iSubscriberHL = 0;       // HL number of the claim's subscriber level, parent of 2000C

  // The legacy-ID cut-off flag of the insurance in force: its payer no longer takes
  // payer-assigned legacy identifiers beside the NPI, so the writers leave them out.
  bool gbNPILegacyDatePassed = true;

  // Records the run could not use as sent, and the claims that would hold their data: such a claim
  // is held back (written nowhere, counted nowhere) and its patient account is reported at the end.
  uint32_t refusedTopRecords = 0;       // top-level record types whose last record was refused (a bit each)
  bool refusedGroupRecord = false;      // the charge group being received has a refused record
  bool refusedUnreadRecord = false;     // a record whose key could not be read came since the last
                                        // charge group closed: the next claim joined may lack it
  bool bClaimHeld = false;              // the open claim holds data of a refused record
  std::vector<std::string> heldClaims;  // patient accounts of the claims held back, in order

  // The statement period of the claim being written (CCYYMMDD).
  std::string msStatementFromDate;
  std::string msStatementToDate;

  // The custom-form answers of the service line being written, sorted for writing.
  CCFormInfoArray lineCustomForms;

  // The fields of the record being parsed, a buffer reused from record to record.
  std::vector<std::string_view> recordFields;
  std::string_view recordFieldsOf;  // the record text recordFields holds the fields of, while it is handled

  // The text of the segment being written, a buffer reused from segment to segment.
  std::string segmentText;

  // Status text left by the ICD-10 readiness load, written into the log when it is opened.
  std::string sICD10ReadinessNotes;

  template <typename... Pieces>
  void WriteLog(std::string_view first, const Pieces&... rest) {
    diag.WriteLog(first, rest...);
  }
  // A line written at every log level but 0, like the record lines: what a claim leaves out of
  // the host's data, so that support staff find it without the step-by-step level.
  void LogNotice(std::string_view text) {
    if (diag.log.giLogLevel != 0 && diag.log.IsOpen()) diag.log.WriteLine(text);
  }
};

}  // namespace slv837i
