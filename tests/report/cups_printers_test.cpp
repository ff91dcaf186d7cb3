// The CUPS printers without the CUPS library: no destinations, and a report sent to a queue fails
// with the reason. (The printers with a real CUPS server: tests/e2e/report_printer.sh.)
#include <gtest/gtest.h>

#include "core/run_error.h"
#include "report/printer_directory.h"

namespace slv837i {
namespace {

TEST(CupsPrinters, WithoutTheLibraryThereAreNoQueuesAndSendingFails) {
  CupsPrinters printers("libslv837i-no-such-cups.so.2");
  EXPECT_TRUE(printers.DeviceNames().empty());
  try {
    printers.SendFile("SummaryPDF", "/tmp/report.pdf", "Summary");
    ADD_FAILURE() << "sending succeeded";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Number(), 75);
    EXPECT_NE(error.Description().find("printer SummaryPDF: the CUPS library libslv837i-no-such-cups.so.2 could not "
                                       "be loaded"),
              std::string::npos)
        << error.Description();
  }
}

}  // namespace
}  // namespace slv837i
