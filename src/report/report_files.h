// The printed forms of the summary report's pages: a PDF (landscape Letter, the standard Courier
// font at 8 points, the lines at fixed positions) and a plain text file (one line per printed
// line, a form feed between pages), both written beside the claim file.
#pragma once

#include <string>

#include "report/report_pages.h"

namespace slv837i {

// The lines a PDF page holds at 8-point Courier on landscape Letter with half-inch margins.
int PdfLinesPerPage();

// Write the pages; a failure is raised as RunError.
void WritePdfReport(const ReportPages& pages, const std::string& path, const std::string& title);
void WriteTextReport(const ReportPages& pages, const std::string& path);

}  // namespace slv837i
