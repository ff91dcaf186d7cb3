// slv837i: the command-line host of the claim formatter.
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/replay.h"
#include "core/version.h"

namespace {

constexpr const char* kUsage =
    "usage: slv837i <command> [arguments]\n"
    "\n"
    "Formats a billing run into an ANSI X12 837 Institutional 5010 claim file.\n"
    "\n"
    "commands:\n"
    "  replay TRANSCRIPT [--now YYYY-MM-DDTHH:MM:SS]\n"
    "      Executes a transcript of host calls and prints each call's status and messages.\n"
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
  return UsageError("unknown command '" + command + "'", kUsage);
}
