// CCFormInfo and CCFormInfoArray: the answers of a certificate of medical necessity (a custom
// form such as "CMS-849") attached to a charge. Each answer is mapped to the form's question
// number and answer type, and the answers are written with the service line as LQ and FRM
// segments, form by form.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace slv837i {

class CCFormInfo {
 public:
  std::string sChargeCustomForm;  // form name, such as "CMS-849"
  std::string sQuestionIDName;    // the host's question key
  std::string sQuestionType;      // answer type: "T" text, "O" yes/no option, "D" date, "I" number
  std::string sAnswerValue;
  // The form's question number; "X" marks a known question that is not reported, empty a
  // question the form tables do not know.
  std::string sQuestionNumber;

  // All five texts empty, iSequence 0.
  void EmptyMe();

  // Looks the form name and question key up in the question tables of the forms "CMS-849",
  // "CMS-10126" and "CMS-846" (exact, case-sensitive). A known pair sets sQuestionNumber,
  // sQuestionType and, for the numbered CMS-846 questions, iSequence; an unknown pair leaves
  // sQuestionNumber empty and the rest unchanged.
  void DetermineQuestionNumber();

  int16_t iSequence = 0;  // sort position within the form

  bool operator==(const CCFormInfo&) const = default;
};

class CCFormInfoArray {
 public:
  static constexpr int16_t kPositions = 100;

  // 100 empty positions.
  CCFormInfoArray();

  // Puts a new, empty CCFormInfo at each of the 100 positions.
  void Empty_Me();

  // The member at position n (1 to 100), shared: changes made through it change the array. Any
  // other n raises an error derived from std::runtime_error, "Subscript out of range". A position
  // is free when its form name is empty; the used positions run without gap from 1.
  CCFormInfo& GetCustomFormInfo(int16_t n);
  const CCFormInfo& GetCustomFormInfo(int16_t n) const;

  // Appends a copy of obj's form name, question key and answer at the first free position and
  // determines its question number; nothing happens when all positions are used. A CMS-849
  // narrative (question number "C1") holds up to three texts separated by ";": the first stays
  // the answer, the second and the third go to the next two positions as "C2" and "C3" (type
  // "T"); further texts, and texts that would lie past position 100, are dropped.
  void AddTail(const CCFormInfo& obj);

  // Orders the used positions by form name (byte by byte) and, within a form, by iSequence;
  // members with equal keys keep their order.
  void SortArray();

  bool operator==(const CCFormInfoArray& other) const { return members_ == other.members_; }

 private:
  std::array<CCFormInfo, kPositions> members_;  // positions 1 to 100
  // Positions 1 to touched_ may hold something; the others are as a new CCFormInfo left them, so
  // that emptying the array resets only what was used.
  int16_t touched_ = 0;
  void Touch(size_t index) { touched_ = std::max<int16_t>(touched_, static_cast<int16_t>(index + 1)); }
};

}  // namespace slv837i
