// What each field form accepts, and how messages and the input document describe it.
#include "records/field_forms.h"

#include "core/dates.h"

namespace slv837i {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAlnum(char c) { return IsDigit(c) || IsLetter(c); }
bool IsPrintable(char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; }

template <typename Predicate>
bool All(std::string_view value, Predicate ok) {
  for (char c : value)
    if (!ok(c)) return false;
  return true;
}

bool Digits(std::string_view value) { return !value.empty() && All(value, IsDigit); }
bool AlnumOnly(std::string_view value) { return !value.empty() && All(value, IsAlnum); }

// The characters an identifier keeps through the punctuation filter and the X12 delimiters alike.
bool IdentifierChar(char c) {
  if (IsAlnum(c)) return true;
  switch (c) {
    case ' ': case '.': case ',': case '-': case '_': case '(': case ')': case '/': case '\\': case '\'': case '&':
      return true;
    default:
      return false;
  }
}

// Digits with an optional fraction of at most maxDecimals digits: "12", "12.5", ".50", "12.".
bool Decimal(std::string_view value, size_t maxDecimals) {
  const size_t point = value.find('.');
  const std::string_view whole = value.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : value.substr(point + 1);
  if (whole.empty() && fraction.empty()) return false;
  if (!All(whole, IsDigit) || !All(fraction, IsDigit)) return false;
  return fraction.size() <= maxDecimals;
}

// At most ten digits before the point: the largest charge a claim's totals can carry exactly.
bool Amount(std::string_view value) { return Decimal(value, 2) && value.substr(0, value.find('.')).size() <= 10; }

bool SignedAmount(std::string_view value) {
  if (!value.empty() && value[0] == '-') value.remove_prefix(1);
  return Amount(value);
}

bool Units(std::string_view value) {
  if (!Decimal(value, 3)) return false;
  for (char c : value)
    if (c >= '1' && c <= '9') return true;
  return false;
}

int Number(std::string_view digits) {
  int n = 0;
  for (char c : digits) n = n * 10 + (c - '0');
  return n;
}

// MM/DD/CCYY, MM-DD-CCYY (one separator throughout) or MMDDCCYY, a date of the calendar.
bool Date(std::string_view value) {
  std::string_view month, day, year;
  if (value.size() == 10 && (value[2] == '/' || value[2] == '-') && value[5] == value[2]) {
    month = value.substr(0, 2), day = value.substr(3, 2), year = value.substr(6, 4);
  } else if (value.size() == 8) {
    month = value.substr(0, 2), day = value.substr(2, 2), year = value.substr(4, 4);
  } else {
    return false;
  }
  if (!Digits(month) || !Digits(day) || !Digits(year)) return false;
  return Number(year) >= 1800 && IsValidDate(Number(year), Number(month), Number(day));
}

bool Time(std::string_view value) {
  if ((value.size() != 3 && value.size() != 4) || !Digits(value)) return false;
  const int hhmm = Number(value);
  return hhmm / 100 <= 23 && hhmm % 100 <= 59;
}

bool RevenueCode(std::string_view value) {
  const size_t slash = value.find('/');
  const std::string_view code = value.substr(0, slash);
  if (code.size() > 4 || !Digits(code)) return false;
  return slash == std::string_view::npos || Amount(value.substr(slash + 1));
}

bool Zip(std::string_view value) {
  if (Digits(value)) return value.size() == 5 || value.size() == 9;
  return value.size() >= 3 && value.size() <= 15 && AlnumOnly(value);
}

// The NPI's check digit: Luhn over "80840" and the first nine digits.
bool NPI(std::string_view value) {
  if (value.size() != 10 || !Digits(value)) return false;
  int sum = 24;  // the Luhn sum of the prefix 80840
  for (int i = 8; i >= 0; --i) {
    int digit = value[i] - '0';
    if ((8 - i) % 2 == 0) {
      digit *= 2;
      if (digit > 9) digit -= 9;
    }
    sum += digit;
  }
  return (10 - sum % 10) % 10 == value[9] - '0';
}

// A country as the claim file writes it: a two-letter code (ISO 3166), or a domestic mark
// (written as no country).
bool CountryCode(std::string_view value) {
  if (value.size() == 2 && All(value, IsLetter)) return true;
  for (std::string_view domestic : {"1.0", "USA", "US"})
    if (value == domestic) return true;
  return false;
}

// A country the writers turn into a code: a code, or a name they know.
bool Country(std::string_view value) {
  if (CountryCode(value)) return true;
  for (std::string_view name : {"United States", "2.0", "CANADA", "GERMANY"})
    if (value == name) return true;
  return false;
}

bool State(std::string_view value) { return value.size() == 2 && All(value, IsLetter); }

// "WI", or "ON~CA": the state, then the country's code after "~" (written as it is sent).
bool StateCountry(std::string_view value) {
  const size_t tilde = value.find('~');
  if (tilde == std::string_view::npos) return State(value);
  return (tilde == 0 || State(value.substr(0, tilde))) && CountryCode(value.substr(tilde + 1));
}

bool Modifier(std::string_view value) { return value.size() == 2 && AlnumOnly(value); }

bool ModifierList(std::string_view value) {
  while (true) {
    while (!value.empty() && value[0] == ' ') value.remove_prefix(1);
    if (value.empty()) return true;
    const size_t blank = value.find(' ');
    if (!Modifier(value.substr(0, blank))) return false;
    if (blank == std::string_view::npos) return true;
    value.remove_prefix(blank);
  }
}

// Text of ASCII characters (a letter outside ASCII would be dropped or reach the claim file).
bool AsciiText(std::string_view value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool PlainText(std::string_view value) {
  return All(value, [](char c) {
    return IsPrintable(c) && static_cast<unsigned char>(c) < 0x80 && std::string_view("~*:]^").find(c) == std::string_view::npos;
  });
}

// A diagnosis code, with or without its dot (the writer leaves the dot out): 3 to 7 letters and
// digits.
bool Diagnosis(std::string_view value) {
  const size_t dot = value.find('.');
  if (dot != std::string_view::npos) {
    if (dot < 3 || value.find('.', dot + 1) != std::string_view::npos) return false;
    return value.size() <= 8 && AlnumOnly(value.substr(0, dot)) && All(value.substr(dot + 1), IsAlnum);
  }
  return value.size() >= 3 && value.size() <= 7 && AlnumOnly(value);
}

bool DiagnosisList(std::string_view value) {
  while (true) {
    const size_t comma = value.find(',');
    std::string_view code = value.substr(0, comma);
    while (!code.empty() && code[0] == ' ') code.remove_prefix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    if (!Diagnosis(code)) return false;
    if (comma == std::string_view::npos) return true;
    value.remove_prefix(comma + 1);
  }
}

// The claim adjustment groups: contractual obligation, correction, other, payer initiated,
// patient responsibility.
bool AdjustmentGroup(std::string_view group) {
  for (std::string_view known : {"CO", "CR", "OA", "PI", "PR"})
    if (group == known) return true;
  return false;
}

// GROUP|REASON|AMOUNT|UNITS, repeated: a group of the adjustment groups, a reason of letters and
// digits, an amount that may be negative, and units.
bool Adjustments(std::string_view value) {
  size_t item = 0;
  while (true) {
    const size_t bar = value.find('|');
    const std::string_view part = value.substr(0, bar);
    bool ok = false;
    switch (item % 4) {
      case 0: ok = AdjustmentGroup(part); break;
      case 1: ok = !part.empty() && part.size() <= 5 && AlnumOnly(part); break;
      case 2: ok = SignedAmount(part); break;
      default: ok = part.empty() || (Decimal(part, 3) && part.size() <= 10); break;
    }
    if (!ok) return false;
    ++item;
    if (bar == std::string_view::npos) break;
    value.remove_prefix(bar + 1);
  }
  return item % 4 == 0;
}

bool ConditionCodes(std::string_view value) {
  while (true) {
    const size_t dash = value.find('-');
    const std::string_view code = value.substr(0, dash);
    if (code.size() != 2 || !AlnumOnly(code)) return false;
    if (dash == std::string_view::npos) return true;
    value.remove_prefix(dash + 1);
  }
}

struct FormRow {
  FieldForm form;
  std::string_view description;
  bool (*fits)(std::string_view value);
  bool elementLength;  // bounded by the element the value ends up in
};

constexpr FormRow kForms[] = {
    // Printable text: a record's control bytes are refused before any of its fields is looked at.
    {FieldForm::kName, "name: printable ASCII text (cut to fit, punctuation cleaned)", AsciiText, false},
    {FieldForm::kText, "text: printable ASCII characters", AsciiText, true},
    {FieldForm::kFreeText, "text: printable ASCII characters", AsciiText, false},
    {FieldForm::kPlainText, "text: printable ASCII characters but ~ * : ] ^", PlainText, true},
    {FieldForm::kIdentifier, "identifier: letters, digits, blank and . , - _ ( ) / \\ ' &", [](std::string_view v) { return All(v, IdentifierChar); }, true},
    {FieldForm::kCode, "code: letters and digits", AlnumOnly, true},
    {FieldForm::kAmount, "amount: digits with at most two decimals (ten before the point), e.g. 1234.56", Amount, false},
    {FieldForm::kSignedAmount, "amount: digits with at most two decimals (ten before the point), a leading - allowed, e.g. -12.50", SignedAmount, false},
    {FieldForm::kUnits, "units: a number above 0 with at most three decimals, e.g. 1 or 2.5", Units, true},
    {FieldForm::kCount, "count: digits, e.g. 3", Digits, true},
    {FieldForm::kQuantity, "quantity: a number with at most three decimals, e.g. 2 or 0.5", [](std::string_view v) { return Decimal(v, 3); }, true},
    {FieldForm::kDate, "date: MM/DD/CCYY (or MM-DD-CCYY, MMDDCCYY), a real date, e.g. 12/01/2026", Date, false},
    {FieldForm::kTime, "time: HHMM or HMM, e.g. 0930", Time, false},
    {FieldForm::kRevenueCode, "revenue code: one to four digits, optionally / and a rate, e.g. 0450 or 0120/450.00", RevenueCode, false},
    {FieldForm::kTypeOfBill, "type of bill: three or four digits, e.g. 0111", [](std::string_view v) { return (v.size() == 3 || v.size() == 4) && Digits(v); }, false},
    {FieldForm::kState, "state: two letters, e.g. WI", State, false},
    {FieldForm::kStateCountry, "state: two letters, optionally ~ and a two-letter country code, e.g. WI or ON~CA", StateCountry, false},
    {FieldForm::kZip, "ZIP code: five or nine digits, e.g. 53703 or 537031234 (abroad: 3 to 15 letters and digits)", Zip, false},
    {FieldForm::kNPI, "NPI: ten digits with a valid check digit, e.g. 1234567893", NPI, false},
    {FieldForm::kTaxId, "tax identifier: nine digits, e.g. 391234567", [](std::string_view v) { return v.size() == 9 && Digits(v); }, false},
    {FieldForm::kTaxonomy, "taxonomy: ten letters and digits, e.g. 207Q00000X", [](std::string_view v) { return v.size() == 10 && AlnumOnly(v); }, false},
    {FieldForm::kPhone, "telephone: digits, e.g. 6085551212", Digits, true},
    {FieldForm::kCountry, "country: a two-letter code, e.g. CA, or USA, US, United States, 1.0, CANADA, 2.0, GERMANY", Country, false},
    {FieldForm::kDiagnosis, "diagnosis code: 3 to 7 letters and digits, a dot after the third allowed, e.g. E11.9", Diagnosis, false},
    {FieldForm::kDiagnosisList, "diagnosis codes separated by commas, e.g. W18.30XA,Y92.009", DiagnosisList, false},
    {FieldForm::kProcedure, "procedure code: letters and digits, e.g. 99213", AlnumOnly, true},
    {FieldForm::kModifier, "modifier: two letters or digits, e.g. 25", Modifier, false},
    {FieldForm::kModifierList, "modifiers: two letters or digits each, separated by blanks, e.g. GP KX", ModifierList, false},
    {FieldForm::kAdjustments, "adjustments: GROUP|REASON|AMOUNT|UNITS repeated, GROUP one of CO, CR, OA, PI, PR, e.g. CO|45|12.50|1", Adjustments, false},
    {FieldForm::kConditionCodes, "condition codes: codes of two letters or digits joined by -, e.g. 07-A1", ConditionCodes, false},
    {FieldForm::kPresentOnAdmission, "present on admission: Y, N, U, W or 1", [](std::string_view v) { return v.size() == 1 && std::string_view("YNUW1").find(v[0]) != std::string_view::npos; }, false},
    {FieldForm::kBillingSequence, "billing sequence: 1, 2, 3 or 4", [](std::string_view v) { return v.size() == 1 && v[0] >= '1' && v[0] <= '4'; }, false},
};

// The rows stand in the order of the forms, so that a form finds its row by its number.
constexpr bool RowsInFormOrder() {
  for (size_t i = 0; i < std::size(kForms); ++i)
    if (static_cast<size_t>(kForms[i].form) != i) return false;
  return true;
}
static_assert(RowsInFormOrder(), "kForms lists the forms in the order of FieldForm");

const FormRow& RowOf(FieldForm form) { return kForms[static_cast<size_t>(form)]; }

}  // namespace

std::string_view FormDescription(FieldForm form) { return RowOf(form).description; }
bool FitsForm(FieldForm form, std::string_view value) { return RowOf(form).fits(value); }
bool FormTakesElementLength(FieldForm form) { return RowOf(form).elementLength; }

bool ListsType(std::string_view types, std::string_view recordType) {
  while (!types.empty()) {
    const size_t comma = types.find(',');
    if (types.substr(0, comma) == recordType) return true;
    if (comma == std::string_view::npos) break;
    types.remove_prefix(comma + 1);
    while (!types.empty() && types[0] == ' ') types.remove_prefix(1);
  }
  return false;
}

const RecordForms* FormsOf(std::string_view recordType) {
  for (const RecordForms& forms : AllRecordForms())
    if (ListsType(forms.types, recordType)) return &forms;
  return nullptr;
}

}  // namespace slv837i
