// The format command: one billing run through the host protocol, with progress on a terminal,
// every error message on standard error and one summary line at the end. The arguments and the
// whole run are checked before anything is written; a claim file or log that cannot be created
// stops the run at its first record.
#include "cli/format.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "check/check_report.h"
#include "cli/line_reader.h"
#include "cli/log_rotation.h"
#include "cli/plain_reasons.h"
#include "cli/signal_guard.h"
#include "component/run_scan.h"
#include "core/assign_distinct.h"
#include "core/output_file.h"
#include "core/run_error.h"
#include "slv837i/format_class.h"

namespace slv837i::cli {

namespace {

constexpr const char* kLogName = "SLV_NEIC_I5_Format.Log";

// A line the run skips: empty, or a comment.
bool Skipped(std::string_view line) { return line.empty() || line[0] == '#'; }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The run, ready to be read twice: a file is read in place, standard input is first copied to an
// unnamed temporary file (which the system removes), so memory stays flat whatever its length.
File OpenRun(const std::string& path) {
  if (path != "-") return File(std::fopen(path.c_str(), "rb"));
  File copy(std::tmpfile());
  if (!copy) return nullptr;
  char buffer[1 << 16];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;)
    if (std::fwrite(buffer, 1, n, copy.get()) != n) return nullptr;
  if (std::ferror(stdin) || std::fflush(copy.get()) != 0) return nullptr;
  std::rewind(copy.get());
  return copy;
}

// Checks the whole run the way the formatter will, before anything is written: every line is a
// record (key, TAB, record) or skipped, and every record can be formatted as sent. Prints each
// problem on standard error (the first few, then how many more) and returns their number, or -1
// when the run could not be read.
long ScanRun(std::FILE* run) {
  constexpr size_t kShown = 20;
  LineReader lines(run);
  RunScan scan;
  std::vector<InputProblem> problems;
  long count = 0;
  auto report = [&] {
    for (const InputProblem& problem : problems) {
      if (static_cast<size_t>(count++) < kShown)
        std::cerr << "slv837i: line " << problem.line << ": " << problem.Text() << '\n';
    }
    problems.clear();
  };
  std::string_view line;
  for (long number = 1; lines.Next(line); ++number) {
    if (Skipped(line)) continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      problems.push_back({"", -1, "", "", "not a record (the record key, a TAB, the record)", number});
    } else {
      scan.Record(number, line.substr(0, tab), line.substr(tab + 1), problems);
    }
    report();
  }
  if (lines.Failed()) return -1;
  scan.End(problems);
  report();
  if (static_cast<size_t>(count) > kShown)
    std::cerr << "slv837i: and " << count - static_cast<long>(kShown) << " more problems\n";
  return count;
}

// Reads the messages the last call queued: prints the errors (number 3) to standard error, with
// the number of the run's line that the call sent (0: none), and remembers that there were some.
// Returns the texts of all the messages.
std::vector<std::string> Collect(Format_Class& format, const FormatOptions& options, bool& anyError, long line = 0) {
  std::vector<std::string> texts;
  for (int32_t i = 1;; ++i) {
    std::string message = format.GetAMessage(i);
    if (message == "END") break;
    const bool error = message.starts_with(" 3//");
    std::string text = message.substr(4);
    if (text.ends_with("//")) text.resize(text.size() - 2);
    if (error) {
      const std::string reason = PlainReason(text, options.outDir, options.fileName, kLogName);
      std::cerr << "slv837i: " << (line > 0 ? "line " + std::to_string(line) + ": " : "") << text
                << (reason.empty() ? "" : ": " + reason) << '\n';
      anyError = true;
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

// The claim count of "TOTALCLAIMS//n//".
long ClaimCount(const std::vector<std::string>& replies) {
  for (const std::string& reply : replies) {
    constexpr std::string_view kPrefix = "TOTALCLAIMS//";
    if (reply.starts_with(kPrefix)) return std::atol(reply.c_str() + kPrefix.size());
  }
  return 0;
}

// The first record reports that the claim file or the log could not be created: the run cannot
// go on. Names the file. (The component goes on without a log; a batch run does not.)
bool ReportFatal(const std::vector<std::string>& messages, const FormatOptions& options, long line) {
  for (const std::string& message : messages) {
    const bool claimFile = message.find(" OpenASCIIout()") != std::string::npos;
    const bool log = message.find(" OpenLog()") != std::string::npos;
    if (!claimFile && !log) continue;
    std::cerr << "slv837i: line " << line << ": stopped: the " << (claimFile ? "claim file " : "log ")
              << options.outDir << "/" << (claimFile ? options.fileName : kLogName) << " cannot be created\n";
    return true;
  }
  return false;
}

// Which file a name holds, to tell a claim file this run wrote from one an earlier run left.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
};

FileIdentity IdentityOf(const std::string& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
  return {true, status.st_dev, status.st_ino};
}

// Whether the name holds a claim file put there since the earlier identity was taken (the claim
// file takes its name by a rename, so a new one is a new file).
bool WrittenSince(const std::string& path, const FileIdentity& earlier) {
  const FileIdentity now = IdentityOf(path);
  return now.exists && (!earlier.exists || now.device != earlier.device || now.inode != earlier.inode);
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

// An output stream onto an OutputFile, for the check's findings: written as they come, so that
// memory stays flat whatever their number.
class OutputFileBuffer : public std::streambuf {
 public:
  explicit OutputFileBuffer(OutputFile& file) : file_(file) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~OutputFileBuffer() override { sync(); }

 protected:
  int overflow(int c) override {
    if (sync() != 0) return traits_type::eof();
    if (c != traits_type::eof()) {
      *pptr() = static_cast<char>(c);
      pbump(1);
    }
    return c == traits_type::eof() ? 0 : c;
  }
  int sync() override {
    file_.Append(std::string_view(pbase(), static_cast<size_t>(pptr() - pbase())));
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

 private:
  OutputFile& file_;
  char buffer_[1 << 16];
};

// The claim check of the claim file written: its findings in NAME.check.txt beside it (owner-only,
// put in place complete). Returns its totals; the reason when it could not be done.
std::string CheckClaimFile(const std::string& claimFile, check::CheckTotals& totals) {
  const std::string findingsFile = claimFile + ".check.txt";
  try {
    OutputFile out;
    out.OpenTemporary(findingsFile + ".tmp-");
    {
      OutputFileBuffer buffer(out);
      std::ostream stream(&buffer);
      std::unique_ptr<check::CheckReportWriter> writer = check::TextReport(stream);
      writer->BeginFile(claimFile);
      const check::ClaimChecker checker;
      try {
        totals = checker.Check(check::FileSource(claimFile),
                               [&](const check::FindingGroup& group) { writer->Group(group); });
      } catch (const check::UnreadableInterchange& e) {
        return std::string("the claim file cannot be read as an interchange: ") + e.what();
      }
      writer->EndFile(totals);
      writer->Finish(totals);
    }
    out.RenameTo(findingsFile);
  } catch (const RunError& e) {
    return findingsFile + ": " + e.what();
  }
  return "";
}

}  // namespace

std::string CheckOptions(const FormatOptions& options) {
  const std::string& name = options.fileName;
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
    return "--file takes a plain file name (no folder), not '" + name + "'";
  if (name == kLogName) return "--file cannot name the log, " + std::string(kLogName);
  if (options.runPath != "-") {
    std::error_code ignored;
    const auto target = std::filesystem::weakly_canonical(std::filesystem::path(options.outDir) / name, ignored);
    if (target == std::filesystem::weakly_canonical(options.runPath, ignored))
      return "--file names the billing run itself";
  }
  if (!options.testClaims.empty()) {
    const size_t separator = options.testClaims.find("//");
    auto number = [](const std::string& text) {
      if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return -1L;
      const long value = std::stol(text);
      return value <= 32767 ? value : -1L;
    };
    const long first = separator == std::string::npos ? -1 : number(options.testClaims.substr(0, separator));
    const long last = separator == std::string::npos ? -1 : number(options.testClaims.substr(separator + 2));
    if (first < 0 || last < first)
      return "--test-claims takes FIRST//LAST with 0 <= FIRST <= LAST, not '" + options.testClaims + "'";
  }
  if (options.logLevel != "0" && options.logLevel != "1" && options.logLevel != "2")
    return "--log-level takes 0, 1 or 2, not '" + options.logLevel + "'";
  const std::string& keep = options.keepLogs;
  if (keep.empty() || keep.size() > 3 || keep.find_first_not_of("0123456789") != std::string::npos)
    return "--keep-logs takes a number of logs from 0 to 999, not '" + keep + "'";
  return "";
}

int Format(const FormatOptions& options) {
  File run = OpenRun(options.runPath);
  if (!run) {
    std::cerr << "slv837i: cannot read " << options.runPath << '\n';
    return 2;
  }
  if (const long problems = ScanRun(run.get()); problems != 0) {
    if (problems < 0) std::cerr << "slv837i: reading " << options.runPath << " failed\n";
    else std::cerr << "slv837i: " << options.runPath << " cannot be formatted as it is: nothing was written\n";
    return 2;
  }
  std::rewind(run.get());

  const auto started = std::chrono::steady_clock::now();
  const std::string claimFile = options.outDir + "/" + options.fileName;
  // One log per run: the earlier runs' logs move up (the folder may not exist: the first record
  // says so then).
  if (std::string problem = RotateLogs(options.outDir + "/" + kLogName, std::stoi(options.keepLogs)); !problem.empty()) {
    std::cerr << "slv837i: the logs of earlier runs cannot be kept: " << problem << '\n';
    return 1;
  }
  const FileIdentity earlier = IdentityOf(claimFile);  // an earlier run's claim file, if any
  // A run stopped by a signal removes its temporaries and ends by that signal.
  SignalGuard signals(claimFile + ".tmp-", claimFile);
  Format_Class format;
  format.SkipRecordChecks();  // ScanRun checked every record
  if (options.now)
    format.FixClock(options.now->date.year, options.now->date.month, options.now->date.day, options.now->hour,
                    options.now->minute, options.now->second);
  bool anyError = false;
  auto send = [&](const std::string& key, const std::string& value) {
    format.HereIsAMessage(key, value);
    return Collect(format, options, anyError);
  };

  send("BCM-1", "");
  send("1", options.outDir);
  send("2", options.fileName);
  if (!options.dsn.empty()) send("CONNECTIONSTRING", options.dsn);
  if (!options.testClaims.empty()) send("6", options.testClaims);
  if (!options.printer.empty()) send("7", options.printer);

  Progress progress;
  long records = 0, lineNumber = 0;
  LineReader lines(run.get());
  std::string_view line;
  std::string key, record;
  while (lines.Next(line)) {
    ++lineNumber;
    if (Skipped(line)) continue;
    const size_t tab = line.find('\t');
    AssignDistinct(key, line.substr(0, tab));
    AssignDistinct(record, line.substr(tab + 1));
    format.FormatRecord(key, record);
    const std::vector<std::string> messages = Collect(format, options, anyError, lineNumber);
    progress.Record(++records);
    if (records == 1) {
      // The run ends here: the claim file's temporary goes with the formatter, and whatever an
      // earlier run left under its name stays.
      if (ReportFatal(messages, options, lineNumber)) {
        progress.Done();
        return 1;
      }
      // The first record opens the log at level 2; the level asked for holds from here on.
      send("5", options.logLevel);
    }
  }
  progress.Done();
  if (lines.Failed()) {
    std::cerr << "slv837i: reading " << options.runPath << " failed\n";
    anyError = true;
  }

  format.ProcessEndOfFile();
  Collect(format, options, anyError);
  format.ProcessFormattedRecords();
  Collect(format, options, anyError);
  const bool written = WrittenSince(claimFile, earlier);
  const long claims = written ? ClaimCount(send("HOW_MANY_CLAIMS", "")) : 0;
  check::CheckTotals checked;
  std::string checkedNote;
  if (options.check && written) {
    if (std::string problem = CheckClaimFile(claimFile, checked); !problem.empty()) {
      std::cerr << "slv837i: the claim check failed: " << problem << '\n';
      anyError = true;
    } else {
      checkedNote = " (" + std::to_string(checked.claimsWithErrors) + " claims with errors)";
      std::cerr << "claim check: " << check::SummaryLine(checked) << "; findings in " << claimFile << ".check.txt\n";
      if (checked.errors > 0) anyError = true;
    }
  }
  if (options.report && written) send("9", "1");

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char duration[32];
  std::snprintf(duration, sizeof duration, "%.2f", seconds);
  std::cout << records << " records, " << claims << " claims" << checkedNote << ", " << duration << " seconds: "
            << (written ? claimFile : "no claim file written") << (anyError ? " (with errors, see above)" : "")
            << '\n';
  return anyError ? 1 : 0;
}

}  // namespace slv837i::cli
