// Fuzz target: a host session of any bytes, in the replay transcript's shape: lines
// "MSG<TAB>KEY<TAB>VALUE" (HereIsAMessage), "REC<TAB>KEY<TAB>RECORD" (FormatRecord), "EOF",
// "DONE" and "GET<TAB>N"; any other line is HereIsAMessage with the whole line as key and no
// value. Three keys are pinned so that the session stays inside its folder and on this machine:
// key "1" always names the fuzz folder, a file name of key "2" has its "/" replaced, and
// CONNECTIONSTRING (which may name any driver library to load) is skipped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "slv837i/format_class.h"

namespace {

std::vector<std::string_view> SplitAtTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

void SendKey(slv837i::Format_Class& format, std::string_view key, std::string_view value) {
  std::string pinned(value);
  if (key == "1") {
    pinned = slv837i::fuzz::OutputFolder();
  } else if (key == "2") {
    for (char& c : pinned)
      if (c == '/') c = '_';
  } else if (key == "CONNECTIONSTRING") {
    return;
  }
  format.HereIsAMessage(std::string(key), pinned);
}

void Call(slv837i::Format_Class& format, std::string_view line) {
  std::vector<std::string_view> f = SplitAtTabs(line);
  if (f[0] == "MSG" && f.size() >= 2) {
    SendKey(format, f[1], f.size() > 2 ? f[2] : std::string_view());
  } else if (f[0] == "REC" && f.size() >= 2) {
    format.FormatRecord(std::string(f[1]), f.size() > 2 ? std::string(f[2]) : std::string());
  } else if (f[0] == "EOF") {
    format.ProcessEndOfFile();
  } else if (f[0] == "DONE") {
    format.ProcessFormattedRecords();
  } else if (f[0] == "GET" && f.size() >= 2) {
    int32_t index = 0;
    for (char c : f[1].substr(0, 9))
      if (c >= '0' && c <= '9') index = index * 10 + (c - '0');
    format.GetAMessage(index);
  } else {
    SendKey(format, line, "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  {
    slv837i::Format_Class format;
    slv837i::fuzz::QuietRun(format);
    slv837i::fuzz::ForEachLine(input, [&format](std::string_view line) { Call(format, line); });
  }
  slv837i::fuzz::EmptyOutputFolder();
  return 0;
}
