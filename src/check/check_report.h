// The claim check's findings written out: as text for people (findings grouped by claim, then one
// summary line) or as one JSON document for programs. Both are written as the check goes, file by
// file and group by group.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "check/claim_check.h"
#include "check/findings.h"

namespace slv837i::check {

class CheckReportWriter {
 public:
  virtual ~CheckReportWriter() = default;
  virtual void BeginFile(const std::string& path) = 0;
  virtual void Group(const FindingGroup& group) = 0;
  virtual void EndFile(const CheckTotals& totals) = 0;
  // The file could not be read as an interchange at all (it was begun already).
  virtual void Unreadable(const std::string& reason) = 0;
  virtual void Finish(const CheckTotals& totals) = 0;
};

std::unique_ptr<CheckReportWriter> TextReport(std::ostream& out);
std::unique_ptr<CheckReportWriter> JsonReport(std::ostream& out);

// "6 claims, 2 claims with errors, 8 errors (8 required by the formatter's rules), 0 warnings".
std::string SummaryLine(const CheckTotals& totals);

}  // namespace slv837i::check
