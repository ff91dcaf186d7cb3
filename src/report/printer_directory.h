// The installed printers the summary report can be sent to, by device name, in the platform's
// order. The report's printer side supplies the real list.
#pragma once

#include <string>
#include <vector>

namespace slv837i {

class PrinterDirectory {
 public:
  virtual ~PrinterDirectory() = default;
  virtual std::vector<std::string> DeviceNames() const = 0;
};

// A fixed list of device names.
class PrinterList : public PrinterDirectory {
 public:
  explicit PrinterList(std::vector<std::string> names = {}) : names_(std::move(names)) {}
  std::vector<std::string> DeviceNames() const override { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace slv837i
