// The printer queues the summary report can be sent to, by name, in the platform's order, and the
// sending of a finished report to one of them.
#pragma once

#include <string>
#include <vector>

namespace slv837i {

class PrinterDirectory {
 public:
  virtual ~PrinterDirectory() = default;
  virtual std::vector<std::string> DeviceNames() const = 0;
  // Sends a PDF file to the queue; a failure is raised as RunError.
  virtual void SendFile(const std::string& queue, const std::string& path, const std::string& title) = 0;
};

// The destinations of the CUPS server the process is configured for (CUPS_SERVER, client.conf).
class CupsPrinters : public PrinterDirectory {
 public:
  std::vector<std::string> DeviceNames() const override;
  void SendFile(const std::string& queue, const std::string& path, const std::string& title) override;
};

}  // namespace slv837i
