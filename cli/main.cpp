// slv837i: the command-line host of the claim formatter.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/check.h"
#include "cli/format.h"
#include "cli/replay.h"
#include "cli/report.h"
#include "core/version.h"

namespace {

constexpr const char* kUsage =
    "usage: slv837i <command> [arguments]\n"
    "\n"
    "Formats a billing run into an ANSI X12 837 Institutional 5010 claim file.\n"
    "\n"
    "commands:\n"
    "  format RUN --out-dir DIR --file NAME [--dsn DSN] [--test-claims FIRST//LAST]\n"
    "         [--log-level N] [--check] [--report] [--printer QUEUE] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Formats a billing run (one record per line) into a claim file.\n"
    "  replay TRANSCRIPT [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Executes a transcript of host calls and prints each call's status and messages.\n"
    "  report CLAIMFILE [--printer QUEUE] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Writes the summary report of a claim file beside it (CLAIMFILE.summary.pdf and .txt).\n"
    "  check FILE... [--json]\n"
    "      Checks claim files against the 837 Institutional guide and a payer's rules.\n"
    "  --version\n"
    "      Prints the component version.\n"
    "\n"
    "Run 'slv837i <command> --help' for the details of a command.\n";

constexpr const char* kReplayUsage =
    "usage: slv837i replay TRANSCRIPT [--now YYYY-MM-DDTHH:MM:SS]\n"
    "\n"
    "Executes a transcript of host calls on one formatter (TRANSCRIPT '-' reads standard input).\n"
    "One call per line, fields separated by a TAB; empty lines and lines starting with '#' are\n"
    "skipped:\n"
    "  MSG<TAB>key<TAB>value    HereIsAMessage(key, value)\n"
    "  REC<TAB>strKey<TAB>sRec  FormatRecord(strKey, sRec)\n"
    "  EOF                      ProcessEndOfFile()\n"
    "  DONE                     ProcessFormattedRecords()\n"
    "  GET<TAB>n                GetAMessage(n)\n"
    "\n"
    "Each call prints 'MSG <key> => <status>', 'REC => <status>', 'EOF => <status>' or\n"
    "'DONE => <status>', then the messages it queued, each indented by two blanks.\n"
    "GET prints 'GET <n> => <message>'. A message box prints 'BOX <text>' when it is shown.\n"
    "\n"
    "  --now  fixes the run's clock, so that dates and times in the output are reproducible.\n"
    "\n"
    "Exit status: 0 when the transcript ran to its end, 2 for unusable arguments or an\n"
    "unreadable transcript.\n";

constexpr const char* kFormatUsage =
    "usage: slv837i format RUN --out-dir DIR --file NAME [--dsn DSN] [--test-claims FIRST//LAST]\n"
    "                      [--log-level N] [--check] [--report] [--printer QUEUE]\n"
    "                      [--now YYYY-MM-DDTHH:MM:SS]\n"
    "\n"
    "Formats one billing run into an ANSI X12 837 Institutional 5010 claim file DIR/NAME, with the\n"
    "log DIR/SLV_NEIC_I5_Format.Log beside it.\n"
    "\n"
    "  RUN            the billing run: one record per line, the record key, a TAB, the record\n"
    "                 ('-' reads standard input); empty lines and lines starting with '#' are\n"
    "                 skipped; lines may end in LF, CR LF or CR\n"
    "  --out-dir DIR  the folder of the claim file and the log (it must exist)\n"
    "  --file NAME    the claim file's name: a plain file name, not the run's or the log's\n"
    "  --dsn DSN      the ODBC data source of the host database (login: SLV837I_DB_UID and\n"
    "                 SLV837I_DB_PWD, else slv837i.conf beside the program); without it the\n"
    "                 built-in reference dates are used\n"
    "  --test-claims FIRST//LAST\n"
    "                 a test interchange that takes no claim after claim LAST\n"
    "                 (0 <= FIRST <= LAST; a LAST of 0 sets no window; claims before FIRST\n"
    "                 are formatted all the same)\n"
    "  --log-level N  what the log beside the claim file holds from the second record on: 0\n"
    "                 nothing more, 1 (the default) one line per record, 2 also every step of\n"
    "                 the run (several times the run's size)\n"
    "  --report       after the run, writes the summary report beside the claim file\n"
    "                 (NAME.summary.pdf and NAME.summary.txt); as the host's report request\n"
    "                 does, this deletes the log\n"
    "  --printer QUEUE\n"
    "                 with --report, also sends the report to this CUPS printer queue\n"
    "  --check        after the run, checks the claim file against the 837 Institutional guide\n"
    "                 (as 'slv837i check' does) and writes the findings to NAME.check.txt\n"
    "  --now YYYY-MM-DDTHH:MM:SS\n"
    "                 fixes the run's clock, so that the output is reproducible\n"

    "\n"
    "The arguments and every line of RUN are checked first: a problem ends the command before\n"
    "anything is written. The claim file is written under a temporary name beside NAME and takes\n"
    "its name only when complete; it and the log are readable by their owner only. A claim file or\n"
    "log that cannot be created stops the run at its first record.\n"
    "\n"
    "Progress is shown on a terminal; every error message goes to standard error; one summary line\n"
    "(records, claims, seconds, and the claim file, or that none was written) ends the run.\n"
    "\n"
    "Exit status: 0 when no error was reported (and, with --check, the claim file has no error),\n"
    "1 when some were, 2 for unusable arguments or an unreadable run (nothing is written then).\n";

constexpr const char* kReportUsage =
    "usage: slv837i report CLAIMFILE [--printer QUEUE] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "\n"
    "Reads a claim file back and writes its summary report beside it: CLAIMFILE.summary.pdf\n"
    "(landscape Letter, Courier 8 points) and CLAIMFILE.summary.txt (the same lines, a form feed\n"
    "between pages): one line per service line, totals per billing provider and for the file.\n"
    "\n"
    "  --printer QUEUE  also sends the PDF to this CUPS printer queue\n"
    "  --now            fixes the report date\n"
    "\n"
    "Exit status: 0 when the report was made, 1 when it could not be (the reason goes to standard\n"
    "error), 2 for unusable arguments or a file that is not a claim file (no report is written).\n";

constexpr const char* kCheckUsage =
    "usage: slv837i check FILE... [--json]\n"
    "\n"
    "Checks 837 Institutional 5010 claim files (005010X223A2, wrapped in 80-column lines or not)\n"
    "against the implementation guide: loops and segments, elements (usage, type, length, codes,\n"
    "relational conditions), the envelope (control numbers, counts, the HL tree), and the rules a\n"
    "payer applies beyond it: balancing (claim, lines, prior payers), NPI check digits,\n"
    "taxonomies, ZIP codes, tax identifiers, dates and the forms of external codes.\n"
    "\n"
    "Prints the findings grouped by claim (each with its code, severity, loop, segment and\n"
    "element, and one sentence; findings that the formatter's own rules give say which host data\n"
    "leads to them), then one summary line: claims, claims with errors, errors, warnings.\n"
    "\n"
    "  --json  writes one JSON document instead\n"
    "\n"
    "Exit status: 0 when no file has an error, 1 when some have, 2 when a file cannot be read as\n"
    "an interchange at all (the reason goes to standard error) or for unusable arguments.\n";

int UsageError(const std::string& message, const char* usage) {
  std::cerr << "slv837i: " << message << "\n\n" << usage;
  return 2;
}

int RunReplay(const std::vector<std::string>& args) {
  std::string transcript;
  std::optional<slv837i::DateTime> now;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kReplayUsage;
      return 0;
    }
    if (arg == "--now") {
      if (i + 1 >= args.size()) return UsageError("--now needs a value", kReplayUsage);
      now = slv837i::ParseIsoDateTime(args[++i]);
      if (!now) return UsageError("--now takes YYYY-MM-DDTHH:MM:SS, not '" + args[i] + "'", kReplayUsage);
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return UsageError("unknown option '" + arg + "'", kReplayUsage);
    } else if (transcript.empty()) {
      transcript = arg;
    } else {
      return UsageError("only one transcript can be replayed", kReplayUsage);
    }
  }
  if (transcript.empty()) return UsageError("replay needs a TRANSCRIPT", kReplayUsage);
  return slv837i::cli::Replay(transcript, now);
}

int RunReport(const std::vector<std::string>& args) {
  std::string claimFile, printer;
  std::optional<slv837i::DateTime> now;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kReportUsage;
      return 0;
    }
    if (arg == "--now" || arg == "--printer") {
      if (i + 1 >= args.size()) return UsageError(arg + " needs a value", kReportUsage);
      const std::string& value = args[++i];
      if (arg == "--printer") {
        printer = value;
        continue;
      }
      now = slv837i::ParseIsoDateTime(value);
      if (!now) return UsageError("--now takes YYYY-MM-DDTHH:MM:SS, not '" + value + "'", kReportUsage);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option '" + arg + "'", kReportUsage);
    } else if (claimFile.empty()) {
      claimFile = arg;
    } else {
      return UsageError("only one claim file can be reported", kReportUsage);
    }
  }
  if (claimFile.empty()) return UsageError("report needs a CLAIMFILE", kReportUsage);
  return slv837i::cli::Report(claimFile, now, printer);
}

int RunCheck(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  bool json = false;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      std::cout << kCheckUsage;
      return 0;
    }
    if (arg == "--json") json = true;
    else if (arg.size() > 1 && arg[0] == '-') return UsageError("unknown option '" + arg + "'", kCheckUsage);
    else files.push_back(arg);
  }
  if (files.empty()) return UsageError("check needs a FILE", kCheckUsage);
  return slv837i::cli::Check(files, json);
}

int RunFormat(const std::vector<std::string>& args) {
  slv837i::cli::FormatOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kFormatUsage;
      return 0;
    }
    std::string* target = nullptr;
    if (arg == "--out-dir") target = &options.outDir;
    else if (arg == "--file") target = &options.fileName;
    else if (arg == "--dsn") target = &options.dsn;
    else if (arg == "--test-claims") target = &options.testClaims;
    else if (arg == "--printer") target = &options.printer;
    else if (arg == "--log-level") target = &options.logLevel;
    if (arg == "--report") {
      options.report = true;
      continue;
    }
    if (arg == "--check") {
      options.check = true;
      continue;
    }
    if (target != nullptr || arg == "--now") {
      if (i + 1 >= args.size()) return UsageError(arg + " needs a value", kFormatUsage);
      const std::string& value = args[++i];
      if (target != nullptr) {
        *target = value;
      } else {
        options.now = slv837i::ParseIsoDateTime(value);
        if (!options.now) return UsageError("--now takes YYYY-MM-DDTHH:MM:SS, not '" + value + "'", kFormatUsage);
      }
    } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
      return UsageError("unknown option '" + arg + "'", kFormatUsage);
    } else if (options.runPath.empty()) {
      options.runPath = arg;
    } else {
      return UsageError("only one billing run can be formatted", kFormatUsage);
    }
  }
  if (options.runPath.empty()) return UsageError("format needs a RUN", kFormatUsage);
  if (options.outDir.empty() || options.fileName.empty())
    return UsageError("format needs --out-dir and --file", kFormatUsage);
  if (std::string problem = slv837i::cli::CheckOptions(options); !problem.empty())
    return UsageError(problem, kFormatUsage);
  return slv837i::cli::Format(options);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("no command given", kUsage);
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << slv837i::VersionText() << '\n';
    return 0;
  }
  if (command == "replay") return RunReplay(args);
  if (command == "format") return RunFormat(args);
  if (command == "report") return RunReport(args);
  if (command == "check") return RunCheck(args);
  return UsageError("unknown command '" + command + "'", kUsage);
}
