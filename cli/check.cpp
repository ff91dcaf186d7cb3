// The check command: each claim file through the claim check, findings on standard output.
#include "cli/check.h"

#include <iostream>

#include "check/check_report.h"

namespace slv837i::cli {

int Check(const std::vector<std::string>& files, bool json) {
  const check::ClaimChecker checker;
  std::unique_ptr<check::CheckReportWriter> writer = json ? check::JsonReport(std::cout) : check::TextReport(std::cout);
  check::CheckTotals all;
  bool unreadable = false;
  for (const std::string& file : files) {
    writer->BeginFile(file);
    try {
      const check::CheckTotals totals =
          checker.Check(check::FileSource(file), [&](const check::FindingGroup& group) { writer->Group(group); });
      writer->EndFile(totals);
      all += totals;
    } catch (const check::UnreadableInterchange& e) {
      writer->Unreadable(e.what());
      std::cerr << "slv837i: " << file << ": cannot be checked: " << e.what() << '\n';
      unreadable = true;
    }
  }
  writer->Finish(all);
  std::cout.flush();
  return unreadable ? 2 : all.errors > 0 ? 1 : 0;
}

}  // namespace slv837i::cli
