// CCFormInfo: one custom-form answer, and the question tables of the three certificates of
// medical necessity the component reports (CMS-849, CMS-10126, CMS-846) that map a question key
// to the form's question number and answer type.
#include "slv837i/cc_form_info.h"

#include <optional>
#include <span>
#include <string_view>

namespace slv837i {

namespace {

// Question number "X": a question the form knows but the claim does not report.
struct Question {
  std::string_view key;
  std::string_view number;
  std::string_view type;
  std::optional<int16_t> sequence = std::nullopt;  // only where the form orders its answers
};

constexpr Question kCms849[] = {
    {"AMBULATE", "B4", "O"},
    {"ARTHRITISHIPKNEE", "B1", "O"},
    {"CANNOTSTANDUP", "B3", "O"},
    {"CERTIFICATIONDATE", "X", "D"},
    {"CERTIFICATIONTYPE", "X", "O"},
    {"HCPCS1", "X", "T"},
    {"HCPCS2", "X", "T"},
    {"HCPCS3", "X", "T"},
    {"HCPCS4", "X", "T"},
    {"MODALITIESFAILED", "B5", "O"},
    {"NARRATIVE", "C1", "T"},
    {"NEEDLENGTH", "X", "I"},
    {"NEUROMUSCULAR", "B2", "O"},
    {"PATIENTHEIGHT", "X", "T"},
    {"PATIENTWEIGHT", "X", "T"},
    {"SECBEMPLOYER", "X", "T"},
    {"SECBNAME", "X", "T"},
    {"SECBTITLE", "X", "T"},
};

constexpr Question kCms10126[] = {
    {"ADMINISTRATIONMETHOD", "5", "T"},
    {"ADMINISTRATIONROUTE", "9", "T"},
    {"AMINOACIDCONCENTRATION", "8", "I"},
    {"AMINOACIDML", "8", "T"},
    {"AMINOACIDPROTEIN", "8", "T"},
    {"CALORIES1", "4A", "T"},
    {"CALORIES2", "4B", "T"},
    {"CERTIFICATIONDATE", "X", "D"},
    {"CERTIFICATIONTYPE", "X", "O"},
    {"DAYSADMINISTERED", "6", "T"},
    {"DEXTROSECONCENTRATION", "8", "I"},
    {"DEXTROSEML", "8", "T"},
    {"HCPCS1", "X", "T"},
    {"HCPCS2", "X", "T"},
    {"HCPCS3", "X", "T"},
    {"HCPCS4", "X", "T"},
    {"LIPIDSCONCENTRATION", "8", "I"},
    {"LIPIDSDAYS", "8", "T"},
    {"LIPIDSML", "8", "T"},
    {"NEEDLENGTH", "X", "I"},
    {"NONFUNCTIONBEFORESMALLBOWEL", "1", "O"},
    {"NUTRITIONVIATUBE", "2", "O"},
    {"PATIENTHEIGHT", "X", "T"},
    {"PATIENTWEIGHT", "X", "T"},
    {"PRODUCTHCPCS1", "3A", "T"},
    {"PRODUCTHCPCS2", "3B", "T"},
    {"SEVEREMALABSORPTION", "7", "O"},
};

constexpr Question kCms846[] = {
    {"CERTIFICATIONDATE", "X", "D"},
    {"CHRONICVENOUS", "1", "O", 1},
    {"SEENANDTREATEDULCERS", "2", "O", 2},
    {"INTERRUPTEDNORMALDRAINAGE", "3", "O", 3},
    {"MALIGNANTTUMOR", "4", "O", 4},
    {"LYMPHEDEMA", "5", "O", 5},
    {"CERTIFICATIONTYPE", "X", "O"},
    {"HCPCS1", "X", "T"},
    {"HCPCS2", "X", "T"},
    {"HCPCS3", "X", "T"},
    {"HCPCS4", "X", "T"},
    {"NARRATIVE", "X", "T"},
    {"NEEDLENGTH", "X", "I"},
    {"PATIENTHEIGHT", "X", "T"},
    {"PATIENTWEIGHT", "X", "T"},
    {"SECBEMPLOYER", "X", "T"},
    {"SECBNAME", "X", "T"},
    {"SECBTITLE", "X", "T"},
};

struct Form {
  std::string_view name;
  std::span<const Question> questions;
};

constexpr Form kForms[] = {
    {"CMS-849", kCms849},
    {"CMS-10126", kCms10126},
    {"CMS-846", kCms846},
};

const Question* FindQuestion(std::string_view form, std::string_view key) {
  for (const Form& f : kForms) {
    if (f.name != form) continue;
    for (const Question& q : f.questions)
      if (q.key == key) return &q;
  }
  return nullptr;
}

}  // namespace

void CCFormInfo::EmptyMe() {
  sChargeCustomForm.clear();
  sQuestionIDName.clear();
  sQuestionType.clear();
  sAnswerValue.clear();
  sQuestionNumber.clear();
  iSequence = 0;
}

void CCFormInfo::DetermineQuestionNumber() {
  sQuestionNumber.clear();
  const Question* question = FindQuestion(sChargeCustomForm, sQuestionIDName);
  if (question == nullptr) return;
  sQuestionNumber = question->number;
  sQuestionType = question->type;
  if (question->sequence) iSequence = *question->sequence;
}

}  // namespace slv837i
