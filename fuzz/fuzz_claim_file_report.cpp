// Fuzz target: the summary report of a claim file of any bytes. The input is written as the claim
// file and the report is made from it (read back segment by segment, composed into pages, written
// as PDF and text; no printer queue).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/diagnostics.h"
#include "fuzz_support.h"
#include "report/print_summary.h"
#include "report/printer_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string claimFile = slv837i::fuzz::OutputFolder() + "/CLAIMS.837";
  if (std::FILE* f = std::fopen(claimFile.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  {
    slv837i::Diagnostics diag("SLV_NEIC_I5_Format");
    diag.SetMessageBox([](const std::string&) {});
    slv837i::CupsPrinters printers;
    const slv837i::DateTime now{slv837i::Date{2026, 12, 5}, 8, 0, 0};
    slv837i::PrintSummaryReport(diag, claimFile, now, printers, "");
  }
  slv837i::fuzz::EmptyOutputFolder();
  return 0;
}
