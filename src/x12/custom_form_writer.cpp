// Writing the custom-form answers of a service line as LQ and FRM segments.
#include "x12/custom_form_writer.h"

#include <string>
#include <string_view>

#include "records/text_helpers.h"
#include "x12/segment_writer.h"

namespace slv837i {

namespace {

// Question numbers the form tables give to questions that are not reported.
constexpr std::string_view kNotReported = "X";

// The LQ02 code of a form: the digits of its name, where two forms have codes of their own.
std::string FormCode(std::string_view formName) {
  std::string digits = KeepDigits(formName);
  if (digits == "10126") return "10.03";
  if (digits == "846") return "0404";
  return digits;
}

int16_t WriteCounted(RunState& run, std::string segment) {
  IncrementSegmentCount(run);
  return WriteASCIIOUT(run, segment);
}

}  // namespace

int16_t DumpTheChargeCustomFormInfo(RunState& run, CCFormInfoArray& forms) {
  try {
    run.WriteLog("DumpTheChargeCustomFormInfo()");
    run.WriteLog("Going to sort the ccformarray");
    forms.SortArray();
    run.WriteLog("back from sorting the ccformarray");

    int16_t status = 0;
    std::string currentForm = "XXXXXX";
    // Read through a constant view: reading a position does not make it one to empty afterwards.
    const CCFormInfoArray& sorted = forms;
    for (int16_t n = 1; n <= CCFormInfoArray::kPositions; ++n) {
      const CCFormInfo& answer = sorted.GetCustomFormInfo(n);
      if (answer.sChargeCustomForm.empty() || answer.sQuestionNumber.empty() ||
          answer.sQuestionNumber == kNotReported)
        continue;

      if (answer.sChargeCustomForm != currentForm) {
        currentForm = answer.sChargeCustomForm;
        status = WriteCounted(run, "LQ*UT*" + FormCode(currentForm));
        if (status == 3) return 3;
      }

      std::string yesNo, text, date, number;
      const std::string& type = answer.sQuestionType;
      if (type == "T") text = answer.sAnswerValue;
      else if (type == "O") yesNo = answer.sAnswerValue == "D" ? "W" : answer.sAnswerValue;
      else if (type == "I") number = answer.sAnswerValue;
      else if (type == "D") date = answer.sAnswerValue;

      status = WriteCounted(run, "FRM*" + answer.sQuestionNumber + "*" + yesNo + "*" + text + "*" + date + "*" + number);
      if (status == 3) return 3;
    }
    return status;
  } catch (...) {
    run.diag.ReportError(" DumpTheChargeCustomFormInfo() ", AsRunError(std::current_exception()));
    return 3;
  }
}

}  // namespace slv837i
