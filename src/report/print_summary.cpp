// The summary report from claim file to PDF, text and printer queue.
#include "report/print_summary.h"

#include "report/report_files.h"
#include "report/summary_report.h"

namespace slv837i {

std::string SummaryPdfPath(const std::string& claimFile) { return claimFile + ".summary.pdf"; }
std::string SummaryTextPath(const std::string& claimFile) { return claimFile + ".summary.txt"; }

int16_t PrintSummaryReport(Diagnostics& diag, const std::string& claimFile, const DateTime& now,
                           PrinterDirectory& printers, const std::string& queue) {
  ReportPages pages(kReportLineWidth, PdfLinesPerPage());
  if (ComposeSummaryReport(diag, claimFile, now, pages) == 3) return 3;
  try {
    WritePdfReport(pages, SummaryPdfPath(claimFile), kSummaryReportTitle);
    WriteTextReport(pages, SummaryTextPath(claimFile));
    if (!queue.empty()) printers.SendFile(queue, SummaryPdfPath(claimFile), kSummaryReportTitle);
    return 0;
  } catch (...) {
    diag.ReportError(" PrintSummaryReport()  Error: ", AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
