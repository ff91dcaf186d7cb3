// Reading command-line arguments.
#include "cli/arguments.h"

namespace slv837i::cli {

std::string Arguments::Value(std::string_view name, std::string fallback) const {
  const auto found = options.find(name);
  return found == options.end() ? fallback : found->second;
}

std::string ParseArguments(const std::vector<std::string>& args, std::span<const OptionSpec> specs, Arguments& out) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      out.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const size_t equals = arg.find('=');
    std::string name = arg.substr(0, equals);
    if (name == "-h") name = "--help";
    const OptionSpec* spec = nullptr;
    for (const OptionSpec& candidate : specs)
      if (candidate.name == name) spec = &candidate;
    if (spec == nullptr) return "unrecognized option '" + arg + "'";
    if (out.Has(name)) return "option '" + name + "' given twice";
    if (!spec->takesValue) {
      if (equals != std::string::npos) return "option '" + name + "' takes no argument";
      out.options[name];
      continue;
    }
    if (equals != std::string::npos) {
      out.options[name] = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      out.options[name] = args[++i];
    } else {
      return "option '" + name + "' requires an argument";
    }
  }
  return "";
}

}  // namespace slv837i::cli
