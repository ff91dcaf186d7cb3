// Fuzz target: an arbitrary billing run through the host protocol. The input is cut into lines;
// a line "KEY<TAB>RECORD" is one FormatRecord call, a line without a TAB is a record of the type
// its first four characters name (with a valid key). The run ends with ProcessEndOfFile. Any
// crash, hang, leak or undefined behaviour is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "slv837i/format_class.h"

namespace {

const std::string& OutputFolder() {
  static const std::string folder = [] {
    std::string path = "/dev/shm/slv837i-fuzz-" + std::to_string(::getpid());
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  slv837i::Format_Class format;
  format.SetMessageBox([](const std::string&) {});
  format.FixClock(2026, 12, 5, 8, 0, 0);
  format.HereIsAMessage("1", OutputFolder());
  format.HereIsAMessage("2", "FUZZ.837");
  format.FormatRecord("K//0//D//42//P//S//C//D//1//0//1000", "1000//P0001//NAME//.//.//.//.//.//.//.//.//.//.//.//.//.//.//.//.//.//.");
  for (size_t start = 0; start < input.size();) {
    size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    std::string_view line = input.substr(start, end - start);
    start = end + 1;
    size_t tab = line.find('\t');
    if (tab != std::string_view::npos) {
      format.FormatRecord(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
    } else if (line.size() >= 4) {
      format.FormatRecord("K//0//D//42//P//S//C//D//1//0//" + std::string(line.substr(0, 4)), std::string(line));
    }
    for (int32_t i = 1; format.GetAMessage(i) != "END"; ++i) {
    }
  }
  format.ProcessEndOfFile();
  format.ProcessFormattedRecords();
  return 0;
}
