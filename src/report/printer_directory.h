// The printer queues the summary report can be sent to, by name, in the platform's order, and the
// sending of a finished report to one of them.
#pragma once

#include <memory>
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

// What to say of a queue name no destination has: "no printer queue named Q", and the queues
// there are.
std::string UnknownPrinterText(const std::string& queue, const std::vector<std::string>& queues);

// The destinations of the CUPS server the process is configured for (CUPS_SERVER, client.conf).
// The CUPS library is loaded the first time a printer is asked for, not with the component: a
// run that prints nothing never pays for loading it and the many libraries it needs. Without it
// there are no destinations, and sending a file fails.
class CupsPrinters : public PrinterDirectory {
 public:
  // library: the CUPS library's file name (another name only to test a missing library).
  explicit CupsPrinters(std::string library = "libcups.so.2");
  ~CupsPrinters() override;
  std::vector<std::string> DeviceNames() const override;
  void SendFile(const std::string& queue, const std::string& path, const std::string& title) override;

 private:
  struct Library;
  // The loaded library, or nullptr (with the reason in loadError_) when it cannot be loaded.
  const Library* Load() const;

  std::string libraryName_;
  mutable std::unique_ptr<Library> library_;
  mutable bool tried_ = false;
  mutable std::string loadError_;
};

}  // namespace slv837i
