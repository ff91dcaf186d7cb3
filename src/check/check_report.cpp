// Text and JSON writers of the claim check.
#include "check/check_report.h"

#include <cstdio>

namespace slv837i::check {

namespace {

std::string Plural(int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string GroupTitle(const FindingGroup& group) {
  switch (group.scope) {
    case FindingGroup::Scope::kInterchange:
      return "interchange " + group.id;
    case FindingGroup::Scope::kTransactionSet:
      return "transaction set " + group.id + " (billing provider and envelope)";
    case FindingGroup::Scope::kClaim:
      if (group.id.empty()) return "subscriber " + group.patient + " (no claim)";
      return "claim " + group.id + (group.patient.empty() ? "" : " (" + group.patient + ")");
  }
  return "";
}

class Text : public CheckReportWriter {
 public:
  explicit Text(std::ostream& out) : out_(out) {}
  void BeginFile(const std::string& path) override { path_ = path; }
  void Group(const FindingGroup& group) override {
    if (!path_.empty()) {
      out_ << path_ << '\n';
      path_.clear();
    }
    out_ << "  " << GroupTitle(group) << '\n';
    for (const Finding& f : group.findings) {
      out_ << "    " << SeverityText(f.kind->severity) << ' ' << f.kind->code;
      if (!f.loop.empty()) out_ << ' ' << f.loop;
      if (!f.element.empty()) out_ << ' ' << f.element;
      if (f.segment != 0) out_ << " at segment " << f.segment << ": " << f.segmentText;
      out_ << "\n      " << f.message << '\n';
      if (!f.cause.empty()) out_ << "      Required by the formatter's rules: " << f.cause << '\n';
    }
    if (group.leftOut > 0) out_ << "    ... and " << group.leftOut << " more findings of this group\n";
  }
  void EndFile(const CheckTotals&) override { path_.clear(); }
  void Unreadable(const std::string&) override { path_.clear(); }
  void Finish(const CheckTotals& totals) override { out_ << SummaryLine(totals) << '\n'; }

 private:
  std::ostream& out_;
  std::string path_;  // the file whose title is still to be written (with its first group)
};

std::string Json(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u >= 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string_view ScopeName(FindingGroup::Scope scope) {
  switch (scope) {
    case FindingGroup::Scope::kInterchange:
      return "interchange";
    case FindingGroup::Scope::kTransactionSet:
      return "transaction set";
    case FindingGroup::Scope::kClaim:
      return "claim";
  }
  return "";
}

std::string TotalsJson(const CheckTotals& t) {
  return "{\"claims\": " + std::to_string(t.claims) + ", \"claimsWithErrors\": " + std::to_string(t.claimsWithErrors) +
         ", \"errors\": " + std::to_string(t.errors) + ", \"warnings\": " + std::to_string(t.warnings) +
         ", \"formatterErrors\": " + std::to_string(t.formatterErrors) + "}";
}

class JsonWriter : public CheckReportWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) { out_ << "{\"files\": ["; }
  void BeginFile(const std::string& path) override {
    out_ << (files_++ ? ",\n" : "\n") << "  {\"file\": " << Json(path) << ", \"groups\": [";
    groups_ = 0;
  }
  void Group(const FindingGroup& group) override {
    out_ << (groups_++ ? "," : "") << "\n    {\"scope\": " << Json(ScopeName(group.scope)) << ", \"id\": " << Json(group.id)
         << ", \"patient\": " << Json(group.patient) << ", \"leftOut\": " << group.leftOut << ", \"findings\": [";
    bool first = true;
    for (const Finding& f : group.findings) {
      out_ << (first ? "\n" : ",\n") << "      {\"code\": " << Json(f.kind->code)
           << ", \"severity\": " << Json(SeverityText(f.kind->severity)) << ", \"loop\": " << Json(f.loop)
           << ", \"segment\": " << f.segment << ", \"segmentText\": " << Json(f.segmentText)
           << ", \"element\": " << Json(f.element) << ", \"value\": " << Json(f.value)
           << ", \"message\": " << Json(f.message) << ", \"cause\": " << Json(f.cause) << "}";
      first = false;
    }
    out_ << "]}";
  }
  void EndFile(const CheckTotals& totals) override { out_ << "], \"readable\": true, \"totals\": " << TotalsJson(totals) << "}"; }
  void Unreadable(const std::string& reason) override {
    out_ << "], \"readable\": false, \"reason\": " << Json(reason) << "}";
  }
  void Finish(const CheckTotals& totals) override { out_ << "\n], \"totals\": " << TotalsJson(totals) << "}\n"; }

 private:
  std::ostream& out_;
  int files_ = 0, groups_ = 0;
};

}  // namespace

std::string_view SeverityText(Severity severity) { return severity == Severity::kError ? "error" : "warning"; }

std::unique_ptr<CheckReportWriter> TextReport(std::ostream& out) { return std::make_unique<Text>(out); }
std::unique_ptr<CheckReportWriter> JsonReport(std::ostream& out) { return std::make_unique<JsonWriter>(out); }

std::string SummaryLine(const CheckTotals& totals) {
  std::string errors = Plural(totals.errors, "error", "errors");
  if (totals.formatterErrors > 0)
    errors += " (" + std::to_string(totals.formatterErrors) + " required by the formatter's rules)";
  return Plural(totals.claims, "claim", "claims") + ", " + Plural(totals.claimsWithErrors, "claim", "claims") +
         " with errors, " + errors + ", " + Plural(totals.warnings, "warning", "warnings");
}

}  // namespace slv837i::check
