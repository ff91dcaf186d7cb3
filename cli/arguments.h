// Command-line arguments the way GNU tools read them: "--name value" or "--name=value", each
// option at most once, "--" ends the options, "-" is an operand (standard input).
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slv837i::cli {

struct OptionSpec {
  std::string_view name;  // "--file"; "-h" stands for "--help"
  bool takesValue;
};

struct Arguments {
  std::map<std::string, std::string, std::less<>> options;  // given options and their values
  std::vector<std::string> operands;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  // The option's value, or fallback when it was not given.
  std::string Value(std::string_view name, std::string fallback = "") const;
};

// Reads args against the options a command takes. Returns "" when they can be used, otherwise the
// problem in the words of GNU tools: "unrecognized option '--bogus'", "option '--file' requires
// an argument", "option '--file' given twice", "option '--report' takes no argument".
std::string ParseArguments(const std::vector<std::string>& args, std::span<const OptionSpec> specs, Arguments& out);

}  // namespace slv837i::cli
