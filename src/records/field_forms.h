// The form of every record field that reaches the claim file or decides a rule: what the value
// must look like, whether it may be empty, and the claim-file element it ends up in. A value not
// in its form is refused rather than altered, so that what a payer receives is what the host sent.
#pragma once

#include <span>
#include <string_view>

namespace slv837i {

enum class FieldForm : unsigned char {
  kName,            // printable text; the writer cuts it to its element and cleans its punctuation
  kText,            // printable text, at most the element's length (address lines, cities)
  kFreeText,        // printable text read for its tokens, or written by no element
  kPlainText,       // printable text without the X12 delimiters, written as sent
  kIdentifier,      // letters, digits, blank and . , - _ ( ) / \ ' &, at most the element's length
  kCode,            // letters and digits, at most the element's length (or the row's own limit)
  kAmount,          // digits with at most two decimals
  kSignedAmount,    // the same, a leading "-" allowed
  kUnits,           // a number above 0 with at most three decimals
  kCount,           // digits
  kQuantity,        // a number (0 too) with at most three decimals
  kDate,            // MM/DD/CCYY, MM-DD-CCYY or MMDDCCYY, a real date
  kTime,            // HHMM or HMM
  kRevenueCode,     // one to four digits, optionally "/" and a rate (an amount)
  kTypeOfBill,      // three or four digits
  kState,           // two letters
  kStateCountry,    // two letters, optionally "~" and a two-letter country code
  kZip,             // five or nine digits; letters and digits (3 to 15) for an address abroad
  kNPI,             // ten digits with a valid check digit
  kTaxId,           // nine digits
  kTaxonomy,        // ten letters and digits
  kPhone,           // digits
  kCountry,         // a two-letter code, or a name the writers turn into one
  kDiagnosis,       // 3 to 7 letters and digits, a dot after the third allowed
  kDiagnosisList,   // diagnosis codes separated by commas
  kProcedure,       // letters and digits, at most the element's length
  kModifier,        // two letters or digits
  kModifierList,    // modifiers separated by blanks
  kAdjustments,     // GROUP|REASON|AMOUNT|UNITS, repeated
  kConditionCodes,  // codes of two letters or digits joined by "-"
  kPresentOnAdmission,  // Y, N, U, W or 1
  kBillingSequence,     // 1, 2, 3 or 4
};

// A field of a record: its number as the host sends it, its form, whether it must hold a value,
// a short name, the element it ends up in ("2010BA NM109"; "" when only a rule reads it), and a
// field whose value is appended to it in that element (0: none), whose length counts too.
struct FieldSpec {
  int field;
  FieldForm form;
  bool required;
  std::string_view name;
  std::string_view element;
  int appended = 0;
  int maxLength = 0;    // a limit of its own, for a field no element bounds (0: none)
  int alternative = 0;  // a required field may be empty when this field holds a value (0: none)
};

// The fields of one or more record types ("6110, 6130").
struct RecordForms {
  std::string_view types;
  std::span<const FieldSpec> fields;
};

// A code of the extension-data records (5010 to 5018, 6010 to 6028) and the form of its value.
struct ExtensionCodeSpec {
  std::string_view code;
  FieldForm form;
  std::string_view name;
  std::string_view element;
};

std::span<const RecordForms> AllRecordForms();
std::span<const ExtensionCodeSpec> ExtensionCodeForms();

// The fields of a record type; nullptr for a type without a table.
const RecordForms* FormsOf(std::string_view recordType);
// Whether "6110, 6130" lists "6130".
bool ListsType(std::string_view types, std::string_view recordType);

// What a form asks for, as a message and the document say it: "amount: digits with at most two
// decimals, e.g. 1234.56".
std::string_view FormDescription(FieldForm form);
// Whether a value fits a form (its length aside, which the element decides). Control bytes are
// refused for a whole record before its fields are looked at, and not looked for here.
bool FitsForm(FieldForm form, std::string_view value);
// Whether the form is bounded by the element the value ends up in.
bool FormTakesElementLength(FieldForm form);

}  // namespace slv837i
