// The state of one billing run: the host's settings, the run's counters, the claim file, the log
// and message queue, and the clock. One object per run, owned by Format_Class and passed by
// reference to the routines that need it, so that two runs can format side by side.
#pragma once

#include <cstdint>
#include <string>

#include "core/clock.h"
#include "core/diagnostics.h"
#include "core/output_file.h"
#include "core/version.h"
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
  int16_t giclaims_counted = 0;
  int32_t glRecordCount = 0;
  int32_t glTotalClaims = 0;
  int16_t giChargeGroups = 0;
  bool gbFirstCharge = true;
  int16_t iBatchNumber = 0;

  // The claim file (open while giOutFileNr would be above 0) and the segment count of the
  // current transaction set.
  OutputFile claimFile;
  int32_t glSegmentCount = 0;

  // The records just received (This) and those in force for the open claim (Last).
  TopRecords ThisTop;
  TopRecords LastTop;
  ChargeGroup g_ThisGroup;
  ChargeGroup g_LastGroup;

  // Status text left by the ICD-10 readiness load, written into the log when it is opened.
  std::string sICD10ReadinessNotes;

  void WriteLog(std::string_view text) { diag.WriteLog(text); }
};

}  // namespace slv837i
