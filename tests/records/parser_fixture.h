// What the record-parser tests share: a run without a database (so the alternate NPI is "", the
// practice address stays as sent and every service date counts as ICD-10 ready), its reference data
// as the parsers' lookups, a log at level 2 in a temporary folder, and small readers of the log
// and the message queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

#include "records/parse_context.h"
#include "refdata/reference_data.h"
#include "state/run_state.h"
#include "support/record_builder.h"
#include "support/temp_folder.h"

namespace slv837i::testing {

class ParserTest : public ::testing::Test {
 protected:
  ParserTest() {
    run.clock.Fix(DateTime{Date{2026, 12, 1}, 9, 30, 0});
    run.diag.log.Open(folder.File("run.log"));
    run.diag.log.giLogLevel = 2;
  }

  ParseContext Context() { return ParseContext{run.diag, run.clock, run.gsFormatName, refdata, run.recordFields}; }

  // The log so far (the file is closed to flush it, then reopened for appending).
  std::string Log() {
    run.diag.log.Close();
    std::string text = ReadFile(folder.File("run.log"));
    run.diag.log.Open(folder.File("run.log"));
    return text;
  }
  bool LogHas(const std::string& text) { return Log().find(text) != std::string::npos; }

  std::string Message(int32_t i) { return run.diag.gMsgArray.GetAMessage(i); }

  TempFolder folder;
  RunState run;
  ReferenceData refdata{run};
};

// Sets every slot of a record to "OLD", to show which slots a parse overwrites.
template <typename Record>
void FillWithOld(Record& record) {
  std::fill(record.slot.begin(), record.slot.end(), std::string("OLD"));
}

// A grid line of the log: the label in columns 1 to 20, the value from column 25, 80 columns.
inline std::string GridLine(const std::string& label, const std::string& value) {
  std::string line(80, ' ');
  line.replace(0, label.size(), label);
  line.replace(24, value.size(), value);
  return line + "\n";
}

// The message 3 that a parser queues when a record ends too early.
inline std::string SubscriptError(const std::string& marker) {
  return " 3//SLV_NEIC_I5_Format.Dll" + marker + " 9 Subscript out of range//";
}

}  // namespace slv837i::testing
