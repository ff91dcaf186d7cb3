// Construction and destruction of a run.
#include "component/format_run.h"

namespace slv837i {

FormatRun::FormatRun() : printers(std::make_unique<CupsPrinters>()) {
  try {
    msErrorMsg.clear();
    Shared_Initialize();
  } catch (...) {
    run.diag.ReportErrorWithBox(" Class_Initialize()  Error: ", AsRunError(std::current_exception()));
  }
}

FormatRun::~FormatRun() {
  // The database connection is closed here; open files are left to their owners.
  if (run.gbDBConnectionIsGood) refdata.database.Close();
}

void FormatRun::Shared_Initialize() {
  try {
    run.diag.gMsgArray = MessageQueue();
  } catch (...) {
    run.diag.ReportErrorWithBox(" Shared_Initialize()  Error: ", AsRunError(std::current_exception()));
  }
}

}  // namespace slv837i
