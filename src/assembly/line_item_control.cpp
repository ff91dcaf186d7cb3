// Line-item control numbers and base-36 text.
#include "assembly/line_item_control.h"

#include "core/run_error.h"
#include "records/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace slv837i {

bool ToBaseN(double number, int base, int width, std::string& text) {
  width = std::clamp(width, 1, 50);
  if (base < 2 || base > 36) {
    text.assign(width, '0');
    return false;
  }
  if (!std::isfinite(number) || std::fabs(number) >= 1e18) throw RunError::Overflow();
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  double value = std::trunc(number);
  // Below 2^40 the quotients and remainders of whole numbers are exact in integers and in doubles
  // alike: the digits are taken in integers, last digit first.
  char reversed[64];
  size_t count = 0;
  if (value >= 1 && value < 1099511627776.0) {
    for (auto whole = static_cast<uint64_t>(value); whole != 0; whole /= static_cast<uint64_t>(base))
      reversed[count++] = kDigits[whole % static_cast<uint64_t>(base)];
    value = 0;
  }
  if (value < 1) {
    // Every digit is taken: the zeros that pad to the width, then the digits, first digit first.
    text.assign(count < static_cast<size_t>(width) ? width - count : 0, '0');
    while (count > 0) text += reversed[--count];
    return true;
  }
  std::string digits(reversed, count);
  std::reverse(digits.begin(), digits.end());
  while (value >= 1) {
    digits.insert(digits.begin(), kDigits[static_cast<int>(std::fmod(value, base))]);
    value = std::trunc(value / base);
  }
  if (digits.size() < static_cast<size_t>(width)) digits.insert(0, width - digits.size(), '0');
  text = digits;
  return true;
}

namespace {

// Puts value at the 1-based position, at most width characters of it.
void Place(std::string& target, size_t position, size_t width, std::string_view value) {
  value = value.substr(0, width);
  target.replace(position - 1, value.size(), value);
}

std::string UpperOr(const std::string& key, const char* whenEmpty) { return key.empty() ? whenEmpty : UpperCase(key); }

}  // namespace

std::string BuildLineItemControlNumber(Diagnostics& diag, const std::string& practiceKey, double lineCounter,
                                       double chargeNumber1, double chargeNumber2, const std::string& insuranceKey) {
  std::string number(17, ' ');
  try {
    std::string piece;
    ToBaseN(lineCounter, 36, 4, piece);
    Place(number, 1, 4, piece);
    ToBaseN(chargeNumber1, 36, 5, piece);
    Place(number, 5, 5, piece);
    ToBaseN(chargeNumber2, 36, 1, piece);
    Place(number, 10, 1, piece);
    Place(number, 11, 2, UpperOr(practiceKey, "00"));
    Place(number, 13, 5, UpperOr(insuranceKey, "00000"));
  } catch (...) {
    diag.ReportErrorWithBox(" BuildLineItemControlNumber() Error: ", AsRunError(std::current_exception()));
  }
  return number;
}

}  // namespace slv837i
