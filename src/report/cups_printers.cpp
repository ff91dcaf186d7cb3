// The CUPS destinations and job submission behind the summary report's printer choice.
#include <cups/cups.h>

#include "core/run_error.h"
#include "report/printer_directory.h"

namespace slv837i {

std::vector<std::string> CupsPrinters::DeviceNames() const {
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    if (dests[i].instance == nullptr) names.emplace_back(dests[i].name);
  cupsFreeDests(count, dests);
  return names;
}

void CupsPrinters::SendFile(const std::string& queue, const std::string& path, const std::string& title) {
  const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), path.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) throw RunError{75, std::string("Path/File access error: printer ") + queue + ": " + cupsLastErrorString()};
}

}  // namespace slv837i
