// Composing report lines and filling pages.
#include "report/report_pages.h"

#include <algorithm>

namespace slv837i {

void ReportPages::Place(int column, std::string_view text) {
  if (column < 1) {
    text.remove_prefix(std::min<size_t>(text.size(), static_cast<size_t>(1 - column)));
    column = 1;
  }
  const size_t start = static_cast<size_t>(column - 1);
  if (start >= line_.size()) return;
  const size_t count = std::min(text.size(), line_.size() - start);
  line_.replace(start, count, text.substr(0, count));
}

void ReportPages::Emit(std::string text) {
  const size_t end = text.find_last_not_of(' ');
  text.resize(end == std::string::npos ? 0 : end + 1);
  if (!inHeading_ && (pages_.empty() || static_cast<int>(pages_.back().size()) >= linesPerPage_)) NewPage();
  pages_.back().push_back(std::move(text));
}

void ReportPages::PrintLine() {
  std::string text = std::move(line_);
  line_.assign(width_, ' ');
  Emit(std::move(text));
}

void ReportPages::PrintRule(char c) { Emit(std::string(width_, c)); }

void ReportPages::PrintEmpty(int n) {
  for (int i = 0; i < n; ++i) Emit("");
}

int ReportPages::LinesLeft() const {
  if (pages_.empty()) return 0;
  return std::max(0, linesPerPage_ - static_cast<int>(pages_.back().size()));
}

void ReportPages::NewPage() {
  // The heading composes its own lines; a line being composed waits for it.
  std::string pending = std::move(line_);
  line_.assign(width_, ' ');
  pages_.emplace_back();
  inHeading_ = true;
  if (heading_) heading_();
  inHeading_ = false;
  line_ = std::move(pending);
}

}  // namespace slv837i
