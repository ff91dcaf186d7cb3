// Making the summary report of a claim file: its pages composed, written as a PDF and as text
// beside the claim file, and sent to the chosen printer queue when there is one.
#pragma once

#include <cstdint>
#include <string>

#include "core/dates.h"
#include "core/diagnostics.h"
#include "report/printer_directory.h"

namespace slv837i {

// The report's files: CLAIMFILE.summary.pdf and CLAIMFILE.summary.txt.
std::string SummaryPdfPath(const std::string& claimFile);
std::string SummaryTextPath(const std::string& claimFile);

// 0 when the report was made (and sent, when queue is not empty); 3 with message 3 queued when the
// claim file is missing or empty, or a file or the queue could not be written.
int16_t PrintSummaryReport(Diagnostics& diag, const std::string& claimFile, const DateTime& now,
                           PrinterDirectory& printers, const std::string& queue);

}  // namespace slv837i
