// The replay command: one host call per transcript line, TAB-separated fields.
//   MSG key value | REC strKey sRec | EOF | DONE | GET n
// Each call prints "<CALL> => <status>" and then its queued messages, two blanks in front of each.
#include "cli/replay.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "slv837i/format_class.h"

namespace slv837i::cli {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
    fields.push_back(line.substr(start, tab - start));
  fields.push_back(line.substr(start));
  return fields;
}

void PrintMessages(Format_Class& format, std::ostream& out) {
  for (int32_t i = 1;; ++i) {
    std::string message = format.GetAMessage(i);
    if (message == "END") break;
    out << "  " << message << '\n';
  }
}

bool ParseIndex(const std::string& text, int32_t& index) {
  try {
    size_t used = 0;
    long value = std::stol(text, &used);
    if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return false;
    index = static_cast<int32_t>(value);
    return true;
  } catch (...) {
    return false;
  }
}

// Runs one transcript line; false when the line is not a call this command knows.
bool RunLine(Format_Class& format, const std::vector<std::string>& f, std::ostream& out) {
  const std::string& call = f[0];
  auto field = [&f](size_t i) { return i < f.size() ? f[i] : std::string(); };
  if (call == "MSG" && f.size() >= 2 && f.size() <= 3) {
    int16_t status = format.HereIsAMessage(f[1], field(2));
    out << "MSG " << f[1] << " => " << status << '\n';
  } else if (call == "REC" && f.size() >= 2 && f.size() <= 3) {
    int16_t status = format.FormatRecord(f[1], field(2));
    out << "REC => " << status << '\n';
  } else if (call == "EOF" && f.size() == 1) {
    out << "EOF => " << format.ProcessEndOfFile() << '\n';
  } else if (call == "DONE" && f.size() == 1) {
    out << "DONE => " << format.ProcessFormattedRecords() << '\n';
  } else if (call == "GET" && f.size() == 2) {
    int32_t index;
    if (!ParseIndex(f[1], index)) return false;
    out << "GET " << f[1] << " => " << format.GetAMessage(index) << '\n';
    return true;
  } else {
    return false;
  }
  PrintMessages(format, out);
  return true;
}

}  // namespace

int Replay(const std::string& transcriptPath, const std::optional<DateTime>& now) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (transcriptPath != "-") {
    file.open(transcriptPath, std::ios::binary);
    if (!file) {
      std::cerr << "slv837i replay: cannot read " << transcriptPath << '\n';
      return 2;
    }
    in = &file;
  }

  Format_Class format;
  if (now) format.FixClock(now->date.year, now->date.month, now->date.day, now->hour, now->minute, now->second);
  std::ostream& out = std::cout;
  format.SetMessageBox([](const std::string& text) { std::cout << "BOX " << text << '\n'; });

  std::string line;
  for (long lineNr = 1; std::getline(*in, line); ++lineNr) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (!RunLine(format, SplitTabs(line), out)) {
      out.flush();
      std::cerr << "slv837i replay: line " << lineNr << " is not a call: " << line << '\n';
      return 2;
    }
  }
  if (in->bad()) {
    std::cerr << "slv837i replay: reading " << transcriptPath << " failed\n";
    return 2;
  }
  out.flush();
  return 0;
}

}  // namespace slv837i::cli
