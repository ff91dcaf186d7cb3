// What every record parser works with: the run's diagnostics, its clock, the format name, and
// the reference-data lookups.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/diagnostics.h"
#include "records/record_lookups.h"

namespace slv837i {

struct ParseContext {
  Diagnostics& diag;
  const Clock& clock;
  const std::string& gsFormatName;
  RecordLookups& lookups;
  // The fields of the record being parsed, as views into its text: the run's own buffer, reused
  // from record to record.
  std::vector<std::string_view>& fields;
  // The record text whose fields `fields` already holds (the component splits each record once,
  // for its checks), or nullptr.
  const std::string_view* fieldsOf = nullptr;

  template <typename... Pieces>
  void WriteLog(std::string_view first, const Pieces&... rest) const {
    diag.WriteLog(first, rest...);
  }
};

// Splits a record's text into context.fields, unless they hold its fields already.
void SplitRecord(const ParseContext& context, std::string_view sRec);

// Runs a parser's body; a run-time error inside it is queued for the host and logged with the
// parser's marker, and the parser returns 3.
template <typename Body>
int16_t GuardedParse(const ParseContext& context, std::string_view marker, Body body) {
  try {
    return body();
  } catch (...) {
    context.diag.ReportError(marker, AsRunError(std::current_exception()));
    return 3;
  }
}

// The same for a parser whose record has a punctuation routine: it runs on the failure path too,
// so that a record that failed half way leaves no unsafe character in its slots either.
template <typename Body, typename Punctuation>
int16_t GuardedParse(const ParseContext& context, std::string_view marker, Body body, Punctuation punctuation) {
  try {
    return body();
  } catch (...) {
    RunError error = AsRunError(std::current_exception());
    punctuation();
    context.diag.ReportError(marker, error);
    return 3;
  }
}

}  // namespace slv837i
