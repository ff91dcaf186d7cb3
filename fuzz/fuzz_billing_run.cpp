// Fuzz target: a billing run of any bytes through FormatRecord, then ProcessEndOfFile and
// ProcessFormattedRecords. The input is cut into lines; a line "KEY<TAB>RECORD" is one call with
// that key, a line without a TAB is a record sent under a valid key naming its first four
// characters as the record type. Any crash, hang, leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "slv837i/format_class.h"

namespace {

void DrainMessages(slv837i::Format_Class& format) {
  for (int32_t i = 1; i < 100000 && format.GetAMessage(i) != "END"; ++i) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  {
    slv837i::Format_Class format;
    slv837i::fuzz::QuietRun(format);
    format.HereIsAMessage("1", slv837i::fuzz::OutputFolder());
    format.HereIsAMessage("2", "FUZZ.837");
    slv837i::fuzz::ForEachLine(input, [&format](std::string_view line) {
      size_t tab = line.find('\t');
      if (tab != std::string_view::npos) {
        format.FormatRecord(std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)));
      } else if (line.size() >= 4) {
        format.FormatRecord("K//0001//20261201//42//P//S//C//20261201//1//0//" + std::string(line.substr(0, 4)),
                            std::string(line));
      }
      DrainMessages(format);
    });
    format.ProcessEndOfFile();
    DrainMessages(format);
    format.ProcessFormattedRecords();
  }
  slv837i::fuzz::EmptyOutputFolder();
  return 0;
}
