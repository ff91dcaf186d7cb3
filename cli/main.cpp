// slv837i: the command-line host of the claim formatter.
#include <cstring>
#include <iostream>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/check.h"
#include "cli/format.h"
#include "cli/replay.h"
#include "cli/report.h"
#include "core/version.h"

namespace {

using slv837i::cli::Arguments;
using slv837i::cli::OptionSpec;
using slv837i::cli::ParseArguments;

constexpr const char* kUsage =
    "usage: slv837i COMMAND [ARGUMENT]... [OPTION]...\n"
    "\n"
    "Formats billing runs into ANSI X12 837 Institutional 5010 claim files, checks claim files\n"
    "against the implementation guide, and writes their summary reports.\n"
    "\n"
    "Commands:\n"
    "  format RUN --out-dir DIR --file NAME [--dsn DSN] [--test-claims FIRST//LAST]\n"
    "         [--log-level N] [--keep-logs N] [--check] [--report [--printer QUEUE]]\n"
    "         [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Formats a billing run (one record per line) into a claim file.\n"
    "  check FILE... [--json]\n"
    "      Checks claim files against the 837 Institutional guide and a payer's rules.\n"
    "  report CLAIMFILE [--printer QUEUE] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Writes the summary report of a claim file beside it (CLAIMFILE.summary.pdf and .txt).\n"
    "  replay TRANSCRIPT [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Executes a transcript of host calls and prints each call's status and messages.\n"
    "\n"
    "Options:\n"
    "  -h, --help  shows this help; after a command, that command's options in full\n"
    "  --version   shows the version\n"
    "\n"
    "An option's value follows it or its '=' (--file NAME, --file=NAME); each option is given at\n"
    "most once.\n"
    "\n"
    "Exit status:\n"
    "  0  done, and no error was reported\n"
    "  1  done, with errors reported (check: a file has error findings)\n"
    "  2  unusable arguments or input: nothing was written\n"
    "  128+N  stopped by signal N (format: SIGTERM, SIGINT, SIGHUP remove the run's temporaries)\n"
    "\n"
    "Environment: SLV837I_CONF (the settings file), SLV837I_DB_UID and SLV837I_DB_PWD (the\n"
    "database login), ODBCINI (the ODBC data sources), SLV837I_HOME (the component's folder).\n"
    "\n"
    "Run 'slv837i COMMAND --help' for a command's details; the manual is slv837i(1).\n";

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
    "  --now YYYY-MM-DDTHH:MM:SS\n"
    "         fixes the run's clock, so that dates and times in the output are reproducible.\n"
    "\n"
    "Exit status: 0 when the transcript ran to its end, 2 for unusable arguments or an\n"
    "unreadable transcript.\n";

constexpr const char* kFormatUsage =
    "usage: slv837i format RUN --out-dir DIR --file NAME [--dsn DSN] [--test-claims FIRST//LAST]\n"
    "                      [--log-level N] [--keep-logs N] [--check] [--report [--printer QUEUE]]\n"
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
    "                 SLV837I_DB_PWD, else the settings file, see slv837i(1)); without it the\n"
    "                 built-in reference dates are used\n"
    "  --test-claims FIRST//LAST\n"
    "                 a test interchange that takes no claim after claim LAST\n"
    "                 (0 <= FIRST <= LAST; a LAST of 0 sets no window; claims before FIRST\n"
    "                 are formatted all the same)\n"
    "  --log-level N  what the log beside the claim file holds from the second record on: 0\n"
    "                 nothing more, 1 (the default) one line per record, 2 also every step of\n"
    "                 the run (several times the run's size)\n"
    "  --keep-logs N  the logs of earlier runs kept beside the new one (0 to 999, default 7): the\n"
    "                 last run's log becomes SLV_NEIC_I5_Format.Log.1, older ones move up, and\n"
    "                 logs beyond N are deleted\n"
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
    "The arguments and every record of RUN are checked first, the way the formatter checks them\n"
    "(record keys and types, the first record, each field's form, the order of the records): any\n"
    "problem ends the command before anything is written, each one line naming the run's line. The\n"
    "claim file is written under a temporary name beside NAME and takes its name only when\n"
    "complete; an earlier claim file under NAME stays as it was until then. The claim file and the\n"
    "logs are readable by their owner only. A claim file or log that cannot be created stops the\n"
    "run at its first record. SIGTERM, SIGINT and SIGHUP remove the run's temporary and end the\n"
    "command by the same signal.\n"
    "\n"
    "Progress is shown on a terminal; every error message goes to standard error; one summary line\n"
    "(records, claims, seconds, and the claim file, or that none was written) ends the run.\n"
    "\n"
    "Exit status: 0 when no error was reported (and, with --check, the claim file has no error),\n"
    "1 when some were, 2 for unusable arguments or a run that cannot be formatted as it is\n"
    "(nothing is written then), 128+N when stopped by signal N.\n";

constexpr const char* kReportUsage =
    "usage: slv837i report CLAIMFILE [--printer QUEUE] [--now YYYY-MM-DDTHH:MM:SS]\n"
    "\n"
    "Reads a claim file back and writes its summary report beside it: CLAIMFILE.summary.pdf\n"
    "(landscape Letter, Courier 8 points) and CLAIMFILE.summary.txt (the same lines, a form feed\n"
    "between pages): one line per service line, totals per billing provider and for the file.\n"
    "\n"
    "  --printer QUEUE  also sends the PDF to this CUPS printer queue\n"
    "  --now YYYY-MM-DDTHH:MM:SS\n"
    "                   fixes the report date\n"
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

// A usage problem, the way GNU tools tell it: one line, then where the help is.
int UsageError(const std::string& problem, std::string_view command = "") {
  std::cerr << "slv837i: " << problem << "\nTry 'slv837i " << command << (command.empty() ? "" : " ")
            << "--help' for more information.\n";
  return 2;
}

// A command's arguments read against its options; false (after the usage error) when they
// cannot be used. --help prints the command's help.
bool Read(const std::vector<std::string>& args, std::span<const OptionSpec> specs, std::string_view command,
          const char* usage, Arguments& out, int& status) {
  if (std::string problem = ParseArguments(args, specs, out); !problem.empty()) {
    status = UsageError(problem, command);
    return false;
  }
  if (out.Has("--help")) {
    std::cout << usage;
    status = 0;
    return false;
  }
  return true;
}

// "--now" read into a moment; false (after the usage error) when it is not one.
bool ReadNow(const Arguments& arguments, std::string_view command, std::optional<slv837i::DateTime>& now, int& status) {
  if (!arguments.Has("--now")) return true;
  now = slv837i::ParseIsoDateTime(arguments.Value("--now"));
  if (now) return true;
  status = UsageError("--now takes YYYY-MM-DDTHH:MM:SS, not '" + arguments.Value("--now") + "'", command);
  return false;
}

constexpr OptionSpec kReplayOptions[] = {{"--help", false}, {"--now", true}};
constexpr OptionSpec kReportOptions[] = {{"--help", false}, {"--printer", true}, {"--now", true}};
constexpr OptionSpec kCheckOptions[] = {{"--help", false}, {"--json", false}};
constexpr OptionSpec kFormatOptions[] = {
    {"--help", false},      {"--out-dir", true}, {"--file", true},      {"--dsn", true},
    {"--test-claims", true}, {"--log-level", true}, {"--keep-logs", true}, {"--check", false},
    {"--report", false},    {"--printer", true}, {"--now", true},
};

int RunReplay(const std::vector<std::string>& args) {
  Arguments arguments;
  int status = 0;
  std::optional<slv837i::DateTime> now;
  if (!Read(args, kReplayOptions, "replay", kReplayUsage, arguments, status) || !ReadNow(arguments, "replay", now, status))
    return status;
  if (arguments.operands.empty()) return UsageError("replay needs a TRANSCRIPT", "replay");
  if (arguments.operands.size() > 1) return UsageError("only one transcript can be replayed", "replay");
  return slv837i::cli::Replay(arguments.operands.front(), now);
}

int RunReport(const std::vector<std::string>& args) {
  Arguments arguments;
  int status = 0;
  std::optional<slv837i::DateTime> now;
  if (!Read(args, kReportOptions, "report", kReportUsage, arguments, status) || !ReadNow(arguments, "report", now, status))
    return status;
  if (arguments.operands.empty()) return UsageError("report needs a CLAIMFILE", "report");
  if (arguments.operands.size() > 1) return UsageError("only one claim file can be reported", "report");
  return slv837i::cli::Report(arguments.operands.front(), now, arguments.Value("--printer"));
}

int RunCheck(const std::vector<std::string>& args) {
  Arguments arguments;
  int status = 0;
  if (!Read(args, kCheckOptions, "check", kCheckUsage, arguments, status)) return status;
  if (arguments.operands.empty()) return UsageError("check needs a FILE", "check");
  return slv837i::cli::Check(arguments.operands, arguments.Has("--json"));
}

int RunFormat(const std::vector<std::string>& args) {
  Arguments arguments;
  int status = 0;
  slv837i::cli::FormatOptions options;
  if (!Read(args, kFormatOptions, "format", kFormatUsage, arguments, status) ||
      !ReadNow(arguments, "format", options.now, status))
    return status;
  if (arguments.operands.empty()) return UsageError("format needs a RUN", "format");
  if (arguments.operands.size() > 1) return UsageError("only one billing run can be formatted", "format");
  if (!arguments.Has("--out-dir") || !arguments.Has("--file")) return UsageError("format needs --out-dir and --file", "format");
  if (arguments.Has("--printer") && !arguments.Has("--report"))
    return UsageError("--printer sends the summary report: it needs --report", "format");
  options.runPath = arguments.operands.front();
  options.outDir = arguments.Value("--out-dir");
  options.fileName = arguments.Value("--file");
  options.dsn = arguments.Value("--dsn");
  options.testClaims = arguments.Value("--test-claims");
  options.printer = arguments.Value("--printer");
  options.logLevel = arguments.Value("--log-level", options.logLevel);
  options.keepLogs = arguments.Value("--keep-logs", options.keepLogs);
  options.report = arguments.Has("--report");
  options.check = arguments.Has("--check");
  if (std::string problem = slv837i::cli::CheckOptions(options); !problem.empty()) return UsageError(problem, "format");
  return slv837i::cli::Format(options);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return UsageError("no command given");
  const std::string command = args.front();
  args.erase(args.begin());
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (command == "--version") {
    std::cout << "slv837i " << slv837i::VersionText() << '\n';
    return 0;
  }
  if (command == "format") return RunFormat(args);
  if (command == "check") return RunCheck(args);
  if (command == "report") return RunReport(args);
  if (command == "replay") return RunReplay(args);
  if (command.starts_with("-")) return UsageError("unrecognized option '" + command + "'");
  return UsageError("unknown command '" + command + "' (the commands are format, check, report and replay)");
}
