// The format command: one billing run through the host protocol, with progress on a terminal,
// every error message on standard error and one summary line at the end.
#include "cli/format.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "slv837i/format_class.h"

namespace slv837i::cli {

namespace {

// Reads the messages the last call queued; prints the errors (number 3) to standard error.
// Returns the texts of the replies (number 1).
struct Messages {
  std::vector<std::string> replies;
};

Messages Collect(Format_Class& format, bool& anyError) {
  Messages messages;
  for (int32_t i = 1;; ++i) {
    std::string message = format.GetAMessage(i);
    if (message == "END") break;
    if (message.starts_with(" 3//")) {
      std::string text = message.substr(4);
      if (text.ends_with("//")) text.resize(text.size() - 2);
      std::cerr << text << '\n';
      anyError = true;
    } else if (message.starts_with(" 1//")) {
      messages.replies.push_back(message.substr(4));
    }
  }
  return messages;
}

// The claim count of " 1//TOTALCLAIMS//n//".
long ClaimCount(const Messages& messages) {
  for (const std::string& reply : messages.replies) {
    constexpr std::string_view kPrefix = "TOTALCLAIMS//";
    if (reply.starts_with(kPrefix)) return std::atol(reply.c_str() + kPrefix.size());
  }
  return 0;
}

class Progress {
 public:
  Progress() : onTerminal_(isatty(STDERR_FILENO) == 1) {}
  void Record(long count) {
    if (onTerminal_ && count % 1000 == 0) std::cerr << "\r  " << count << " records" << std::flush;
  }
  void Done() {
    if (onTerminal_) std::cerr << "\r\033[K" << std::flush;
  }

 private:
  bool onTerminal_;
};

}  // namespace

int Format(const FormatOptions& options) {
  std::ifstream file;
  std::istream* in = &std::cin;
  if (options.runPath != "-") {
    file.open(options.runPath, std::ios::binary);
    if (!file) {
      std::cerr << "slv837i format: cannot read " << options.runPath << '\n';
      return 2;
    }
    in = &file;
  }

  const auto started = std::chrono::steady_clock::now();
  Format_Class format;
  if (options.now)
    format.FixClock(options.now->date.year, options.now->date.month, options.now->date.day, options.now->hour,
                    options.now->minute, options.now->second);
  bool anyError = false;
  auto send = [&](const std::string& key, const std::string& value) {
    format.HereIsAMessage(key, value);
    return Collect(format, anyError);
  };

  send("BCM-1", "");
  send("1", options.outDir);
  send("2", options.fileName);
  if (!options.dsn.empty()) send("CONNECTIONSTRING", options.dsn);
  if (!options.testClaims.empty()) send("6", options.testClaims);
  if (!options.printer.empty()) send("7", options.printer);

  Progress progress;
  long records = 0;
  std::string line;
  for (long lineNr = 1; std::getline(*in, line); ++lineNr) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      progress.Done();
      std::cerr << "slv837i format: line " << lineNr << " of " << options.runPath
                << " is not a record (strKey TAB sRec)\n";
      return 2;
    }
    format.FormatRecord(line.substr(0, tab), line.substr(tab + 1));
    Collect(format, anyError);
    progress.Record(++records);
  }
  progress.Done();
  if (in->bad()) {
    std::cerr << "slv837i format: reading " << options.runPath << " failed\n";
    return 2;
  }

  format.ProcessEndOfFile();
  Collect(format, anyError);
  format.ProcessFormattedRecords();
  Collect(format, anyError);
  long claims = ClaimCount(send("HOW_MANY_CLAIMS", ""));
  if (options.report) send("9", "1");

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char duration[32];
  std::snprintf(duration, sizeof duration, "%.2f", seconds);
  std::cout << records << " records, " << claims << " claims, " << duration << " seconds: " << options.outDir << "/"
            << options.fileName << (anyError ? " (with errors, see above)" : "") << '\n';
  return anyError ? 1 : 0;
}

}  // namespace slv837i::cli
