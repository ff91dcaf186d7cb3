// The summary report of a claim file: the file read back segment by segment, one detail line per
// service line with the claim's account, name, policy and payer on its first line, therapy
// lines, totals per billing provider and for the file, under a page heading on every page.
#pragma once

#include <cstdint>
#include <string>

#include "core/dates.h"
#include "core/diagnostics.h"
#include "report/report_pages.h"

namespace slv837i {

inline constexpr const char* kSummaryReportTitle = "NEIC Instit. Billing Summary Report (ANSI 5010 A1) ";
inline constexpr int kReportLineWidth = 135;

// Composes the report of the claim file into pages (of the printer's height). Returns 0, or 3 when
// the claim file is missing or cannot be read (message 3 queued; pages may hold what was composed).
int16_t ComposeSummaryReport(Diagnostics& diag, const std::string& claimFile, const DateTime& now,
                             ReportPages& pages);

}  // namespace slv837i
