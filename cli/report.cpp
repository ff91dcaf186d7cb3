// The report command: the summary report of any claim file, with the default printer (a PDF and a
// text file beside the claim file) and, when named, a CUPS printer queue.
#include "cli/report.h"

#include <iostream>

#include "core/clock.h"
#include "core/version.h"
#include "report/print_summary.h"

namespace slv837i::cli {

int Report(const std::string& claimFile, const std::optional<DateTime>& now, const std::string& printer) {
  Diagnostics diag(std::string(kComponentName) + ".Dll");
  Clock clock;
  if (now) clock.Fix(*now);
  CupsPrinters printers;
  if (!printer.empty()) {
    bool found = false;
    for (const std::string& name : printers.DeviceNames()) found = found || name == printer;
    if (!found) {
      std::cerr << "slv837i report: no printer queue named " << printer << '\n';
      return 1;
    }
  }
  const int16_t status = PrintSummaryReport(diag, claimFile, clock.Now(), printers, printer);
  for (int32_t i = 1;; ++i) {
    std::string message = diag.gMsgArray.GetAMessage(i);
    if (message == "END") break;
    if (message.starts_with(" 3//")) message = message.substr(4, message.size() - 6);
    std::cerr << message << '\n';
  }
  if (status == 3) return 1;
  std::cout << "Summary report: " << SummaryPdfPath(claimFile) << " and " << SummaryTextPath(claimFile)
            << (printer.empty() ? "" : ", sent to " + printer) << '\n';
  return 0;
}

}  // namespace slv837i::cli
