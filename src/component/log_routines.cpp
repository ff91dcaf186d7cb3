// The log's name, its header and footer, and closing and deleting it.
#include "component/format_run.h"
#include "core/number_text.h"
#include "records/text_helpers.h"

namespace slv837i {

std::string FormatRun::LogFileName() const {
  std::string folder = run.gsOutputPath.starts_with("?") ? "" : run.gsOutputPath;
  return folder + "/" + kComponentName + ".Log";
}

int16_t FormatRun::OpenLog() {
  LogFile& log = run.diag.log;
  try {
    if (log.IsOpen()) return 0;
    DateTime now = run.clock.Now();
    log.Open(LogFileName());
    log.WriteLine("***");
    log.WriteLine("*** Opened on: " + FormatLongDate(now.date) + " " + FormatHHMMSS(now));
    log.WriteLine("***");
    log.WriteLine(run.gsFormatName + " " + VersionText());
    log.WriteLine("giTestClaims_Starting = " + SignedText(run.giTestClaims_Starting));
    log.WriteLine("giTestClaims_Ending = " + SignedText(run.giTestClaims_Ending));
    run.WriteLog(std::string(" >>>>> gbDBConnectionIsGood = ") + BoolText(run.gbDBConnectionIsGood));
    if (!Trim(run.sICD10ReadinessNotes).empty()) run.WriteLog(run.sICD10ReadinessNotes);
    return 0;
  } catch (...) {
    run.diag.ReportError(" OpenLog()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

void FormatRun::CloseLog() {
  LogFile& log = run.diag.log;
  try {
    if (log.IsOpen()) {
      DateTime now = run.clock.Now();
      log.WriteLine("***");
      log.WriteLine("*** Closed on: " + FormatLongDate(now.date) + " " + FormatHHMMSS(now));
      log.WriteLine("***");
      log.giLogLevel = 0;
      log.Close();
    }
  } catch (...) {
    run.diag.ReportError(" CloseLog()  Error: ", AsRunError(std::current_exception()));
  }
  log.giLogLevel = 0;
}

void FormatRun::DeleteLog() {
  try {
    CloseLog();
    DeleteFileIfThere(LogFileName());
  } catch (...) {
    run.diag.ReportError(" DeleteLog()  Error: ", AsRunError(std::current_exception()));
  }
}

}  // namespace slv837i
