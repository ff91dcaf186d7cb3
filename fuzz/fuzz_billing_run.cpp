// Fuzz target: a billing run of any bytes through FormatRecord, then ProcessEndOfFile and
// ProcessFormattedRecords. The input is cut into lines; a line "KEY<TAB>RECORD" is one call with
// that key, a line without a TAB is a record sent under a valid key naming its first four
// characters as the record type. Any crash, hang, leak or undefined behaviour is a finding, and so
// is a claim file that breaks what must hold whatever the input, since the input checks refuse
// what would break it: the claim check's structural rules (envelope and trailers, counts and
// control numbers, the HL tree), its balancing rules, and each element's type, characters and
// maximum length.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "check/claim_check.h"
#include "fuzz_support.h"
#include "slv837i/format_class.h"

namespace {

void DrainMessages(slv837i::Format_Class& format) {
  for (int32_t i = 1; i < 100000 && format.GetAMessage(i) != "END"; ++i) {
  }
}

// Whether a finding is one that no input may cause: the envelope's (control numbers, counts, the
// HL tree, line numbers), balancing, an element's type, characters or length, a date that is no
// date, an NPI or tax identifier of the wrong form. (Missing data, codes and the order of dates
// depend on what the run sent.)
bool NoInputMayCause(const slv837i::check::Finding& finding) {
  using namespace slv837i::check;
  const std::string_view code = finding.kind->code;
  for (std::string_view prefix : {"ENV-", "HL-", "LX-", "BAL-"})
    if (code.starts_with(prefix)) return true;
  // The formatter writes "00000000" for a birth date the host left empty: its own stand-in.
  if (finding.kind == &kDate) return finding.value.empty() || finding.value.find_first_not_of('0') != std::string::npos;
  for (const FindingKind* kind : {&kElementType, &kElementTooLong, &kElementCharacters, &kNpi, &kTaxId})
    if (finding.kind == kind) return true;
  return false;
}

// The claim file of the run, if one was written, through those rules. A file without a claim may
// be empty; any violation stops the fuzzer with the finding.
void CheckClaimFile(const std::string& path) {
  using namespace slv837i::check;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) == 0) return;
  const ClaimChecker checker(kEnvelopeRules | kElementRules | kClaimRules | kIdentifierRules);
  std::string violation;
  try {
    checker.Check(FileSource(path), [&violation](const FindingGroup& group) {
      for (const Finding& f : group.findings)
        if (NoInputMayCause(f))
          violation += std::string(f.kind->code) + " at segment " + std::to_string(f.segment) + ": " + f.message + "\n";
    });
  } catch (const UnreadableInterchange& e) {
    violation = std::string("the claim file is no interchange: ") + e.what() + "\n";
  }
  if (violation.empty()) return;
  std::fprintf(stderr, "claim file breaks a rule no input may break:\n%s", violation.c_str());
  std::abort();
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
  CheckClaimFile(slv837i::fuzz::OutputFolder() + "/FUZZ.837");
  slv837i::fuzz::EmptyOutputFolder();
  return 0;
}
