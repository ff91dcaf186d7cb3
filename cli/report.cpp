// The report command: the summary report of any claim file, with the default printer (a PDF and a
// text file beside the claim file) and, when named, a CUPS printer queue.
#include "cli/report.h"

#include <iostream>

#include "check/interchange_reader.h"
#include "core/clock.h"
#include "core/version.h"
#include "report/print_summary.h"

namespace slv837i::cli {

namespace {

// "" when the file reads as an interchange to its end; otherwise why it is no claim file.
std::string NotAClaimFile(const std::string& path) {
  try {
    check::InterchangeReader reader(check::FileSource(path));
    check::FileSegment segment;
    while (reader.Next(segment)) {
    }
    return "";
  } catch (const check::UnreadableInterchange& e) {
    return e.what();
  }
}

}  // namespace

int Report(const std::string& claimFile, const std::optional<DateTime>& now, const std::string& printer) {
  if (std::string reason = NotAClaimFile(claimFile); !reason.empty()) {
    std::cerr << "slv837i: " << claimFile << " is not a claim file: " << reason << '\n';
    return 2;
  }
  Diagnostics diag(std::string(kComponentName) + ".Dll");
  Clock clock;
  if (now) clock.Fix(*now);
  CupsPrinters printers;
  if (!printer.empty()) {
    bool found = false;
    for (const std::string& name : printers.DeviceNames()) found = found || name == printer;
    if (!found) {
      std::cerr << "slv837i: " << UnknownPrinterText(printer, printers.DeviceNames()) << '\n';
      return 1;
    }
  }
  const int16_t status = PrintSummaryReport(diag, claimFile, clock.Now(), printers, printer);
  for (int32_t i = 1;; ++i) {
    std::string message = diag.gMsgArray.GetAMessage(i);
    if (message == "END") break;
    if (message.starts_with(" 3//")) message = message.substr(4, message.size() - 6);
    std::cerr << "slv837i: " << message << '\n';
  }
  if (status == 3) return 1;
  std::cout << "Summary report: " << SummaryPdfPath(claimFile) << " and " << SummaryTextPath(claimFile)
            << (printer.empty() ? "" : ", sent to " + printer) << '\n';
  return 0;
}

}  // namespace slv837i::cli
