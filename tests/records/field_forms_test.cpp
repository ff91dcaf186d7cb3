// The forms a field's value must have, and the form tables: the values a host sends in each form
// that are taken and those refused, and every table naming a field and an element that exist.
#include "records/field_forms.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "check/guide_lookup.h"
#include "records/record_checks.h"

namespace slv837i {
namespace {

struct FormCase {
  FieldForm form;
  std::vector<std::string> taken;
  std::vector<std::string> refused;
};

TEST(FieldForms, TakeWhatTheClaimFileCanCarryAsSent) {
  const FormCase cases[] = {
      {FieldForm::kAmount, {"1234.56", "0", "12", "12.5", ".50", "12."},
       {"1,234.56", "$612.00", "ABC", "61 2.00", "635.995", "-12.00", "", ".", "1E300", "12.3.4"}},
      {FieldForm::kSignedAmount, {"-12.50", "12.50", "0"}, {"--1", "+1", "-", "1-"}},
      {FieldForm::kUnits, {"1", "2.5", "0.125", "10"}, {"0", "0.0", "X", "-2", "1.2345"}},
      {FieldForm::kQuantity, {"0", "2", "0.5"}, {"-1", "a"}},
      {FieldForm::kDate, {"12/01/2026", "12-01-2026", "12012026", "02/29/2028"},
       {"12/8/26", "12/08/26", "2026-12-08", "13/45/2026", "w12ab cd", "02/29/2027", "12/01-2026", "00/10/2026"}},
      {FieldForm::kTime, {"0930", "930", "2359", "000"}, {"2400", "0960", "9:30", "12345"}},
      {FieldForm::kRevenueCode, {"0450", "450", "1", "0120/450.00"}, {"12345", "04A0", "0120/", "0120/4,50", "05]1"}},
      {FieldForm::kTypeOfBill, {"0111", "131"}, {"11", "01111", "13A"}},
      {FieldForm::kState, {"WI", "on"}, {"W", "WIS", "T*X", "W1"}},
      {FieldForm::kStateCountry, {"WI", "ON~CA", "~CA", "WI~US"}, {"ON~CANADA", "ON~CAN", "WIS~US"}},
      {FieldForm::kCountry, {"CA", "DE", "USA", "United States", "CANADA", "1.0"}, {"FRANCE", "CAN", "C"}},
      {FieldForm::kZip, {"53703", "537031234", "K1A0B1"}, {"5370", "5370312", "53703-1234", "1234567890123456"}},
      {FieldForm::kNPI, {"1234567893", "1306849450"}, {"1234567890", "123456789", "12345678931", "12345678X3"}},
      {FieldForm::kTaxId, {"391234567"}, {"39-1234567", "39123456", "39*1234567"}},
      {FieldForm::kTaxonomy, {"207P00000X"}, {"207P00000", "207P~IEA*1", "207P00000XX"}},
      {FieldForm::kPhone, {"6085551212", "608"}, {"555~1210", "(608) 555-1212"}},
      {FieldForm::kIdentifier, {"W100", "ABC-12/3", "O'BRIEN & CO", "a1"}, {"A*B", "M\xc3\x9cLLER", "X~Y", "A:B", "A]B", "#1"}},
      {FieldForm::kCode, {"01", "A1"}, {"0-1", "A B"}},
      {FieldForm::kDiagnosis, {"E119", "E11.9", "S72001A", "S72.001A", "V700"}, {"E1", "E11..9", "E1.19", "J0*69", "S72.0011AB"}},
      {FieldForm::kDiagnosisList, {"W18.30XA", "W1830XA,Y92009", "W18.30XA, Y92.009"}, {"W18.30XA,", "W1*8"}},
      {FieldForm::kProcedure, {"99213", "J1100"}, {"99213:25", "99 213"}},
      {FieldForm::kModifier, {"25", "GP"}, {"2", "2~5", "GPX"}},
      {FieldForm::kModifierList, {"GP KX", "KX", " GP  KX "}, {"GP,KX", "GPX"}},
      {FieldForm::kAdjustments, {"CO|45|12.50|1", "CO|45|-12.50|", "CO|45|5|1|PR|1|110|0"}, {"CO|45|12.50", "CO45|12.50|1|", "C0|45|1|1", "CO|45|1,2|1", "VR|2|6|0"}},
      {FieldForm::kConditionCodes, {"07", "07-A1-08"}, {"7", "07-", "07--08", "07,08"}},
      {FieldForm::kPresentOnAdmission, {"Y", "N", "U", "W", "1"}, {"X", "YN", "y"}},
      {FieldForm::kBillingSequence, {"1", "4"}, {"0", "5", "9", "11"}},
      {FieldForm::kName, {"O'BRIEN*~:CLINIC", "jane"}, {"M\xc3\x9cLLER"}},
      {FieldForm::kText, {"PO BOX 9 # 12"}, {"R\xc3\xbc 9"}},
      {FieldForm::kPlainText, {"NARRATIVE; TEXT", "12/01/2026"}, {"A*B", "A~B", "A:B", "A]B", "A^B"}},
  };
  for (const FormCase& c : cases) {
    for (const std::string& value : c.taken) EXPECT_TRUE(FitsForm(c.form, value)) << FormDescription(c.form) << ": " << value;
    for (const std::string& value : c.refused) EXPECT_FALSE(FitsForm(c.form, value)) << FormDescription(c.form) << ": " << value;
  }
}

// Every element a table names is one of the guide's (so that its length limit is the guide's),
// every field is listed once, and what a field is appended to or stands in for is a field of the
// same table.
TEST(FieldForms, TheTablesNameElementsAndFieldsThatExist) {
  for (const RecordForms& record : AllRecordForms()) {
    std::set<int> fields;
    for (const FieldSpec& spec : record.fields) {
      EXPECT_TRUE(fields.insert(spec.field).second) << record.types << " lists field " << spec.field << " twice";
      if (!spec.element.empty()) {
        EXPECT_NE(check::FindGuideElement(spec.element), nullptr) << record.types << " field " << spec.field << ": " << spec.element;
      }
    }
    for (const FieldSpec& spec : record.fields) {
      if (spec.appended != 0) {
        EXPECT_TRUE(fields.count(spec.appended)) << record.types << " field " << spec.field;
      }
      if (spec.alternative != 0) {
        EXPECT_TRUE(fields.count(spec.alternative)) << record.types << " field " << spec.field;
      }
    }
  }
  for (const ExtensionCodeSpec& spec : ExtensionCodeForms()) {
    if (!spec.element.empty()) {
      EXPECT_NE(check::FindGuideElement(spec.element), nullptr) << spec.code << ": " << spec.element;
    }
  }
}

// A field bounded by its element takes the guide's maximum for it: the member identifier fills
// NM109 of 2010BA, 80 characters with its suffix.
TEST(FieldForms, AnIdentifierIsBoundedByItsElement) {
  const RecordForms* subscriber = FormsOf("5000");
  ASSERT_NE(subscriber, nullptr);
  for (const FieldSpec& spec : subscriber->fields) {
    if (spec.field == 4) {
      EXPECT_EQ(RecordChecks::MaxLength(spec), 80);
    }
  }
  EXPECT_EQ(FormsOf("6130"), FormsOf("6110"));
  EXPECT_EQ(FormsOf("6990"), nullptr);
}

}  // namespace
}  // namespace slv837i
