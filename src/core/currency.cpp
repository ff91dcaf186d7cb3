// Currency arithmetic, exact decimal parsing and the shortest plain text.
#include "core/currency.h"

#include <cmath>
#include <limits>

#include "core/number_text.h"
#include "core/run_error.h"

namespace slv837i {

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t CheckedAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) throw RunError::Overflow();
  return r;
}

// Parses [blanks][sign]digits[.digits] exactly; returns false when the text has another shape
// (exponent, radix prefix), which then goes through Val.
bool ParsePlainDecimal(std::string_view text, int64_t& scaled) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  __int128 whole = 0;
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    whole = whole * 10 + (text[i++] - '0');
    digits = true;
    if (whole > static_cast<__int128>(kMax)) throw RunError::Overflow();
  }
  __int128 fraction = 0;
  int fractionDigits = 0;
  int roundDigit = -1;       // the fifth decimal
  bool beyondNonZero = false;  // any non-zero decimal after the fifth
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      int d = text[i++] - '0';
      digits = true;
      if (fractionDigits < 4) { fraction = fraction * 10 + d; ++fractionDigits; }
      else if (roundDigit < 0) roundDigit = d;
      else if (d != 0) beyondNonZero = true;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D' ||
                          text[i] == '&'))
    return false;
  if (!digits) { scaled = 0; return true; }
  while (fractionDigits < 4) { fraction *= 10; ++fractionDigits; }
  __int128 value = whole * Currency::kScale + fraction;
  if (roundDigit > 5 || (roundDigit == 5 && (beyondNonZero || (value & 1)))) value += 1;
  if (negative) value = -value;
  if (value > kMax || value < kMin) throw RunError::Overflow();
  scaled = static_cast<int64_t>(value);
  return true;
}

}  // namespace

Currency Currency::FromUnits(int64_t units) {
  int64_t r;
  if (__builtin_mul_overflow(units, kScale, &r)) throw RunError::Overflow();
  return FromScaled(r);
}

Currency Currency::FromText(std::string_view text) {
  int64_t scaled;
  if (ParsePlainDecimal(text, scaled)) return FromScaled(scaled);
  return FromDouble(Val(text));
}

Currency Currency::FromDouble(double value) {
  double scaled = std::nearbyint(value * kScale);
  if (!(scaled >= -9.2233720368547758e18 && scaled < 9.2233720368547758e18)) throw RunError::Overflow();
  return FromScaled(static_cast<int64_t>(scaled));
}

std::string Currency::ToText() const {
  unsigned __int128 magnitude = scaled_ < 0 ? -static_cast<__int128>(scaled_) : scaled_;
  auto whole = static_cast<uint64_t>(magnitude / kScale);
  auto fraction = static_cast<int>(magnitude % kScale);
  std::string text = scaled_ < 0 ? "-" : "";
  text += std::to_string(whole);
  if (fraction != 0) {
    std::string digits = std::to_string(fraction + kScale).substr(1);  // four digits
    while (digits.back() == '0') digits.pop_back();
    text += "." + digits;
  }
  return text;
}

Currency Currency::operator+(Currency other) const { return FromScaled(CheckedAdd(scaled_, other.scaled_)); }

Currency Currency::operator-(Currency other) const {
  if (other.scaled_ == kMin) throw RunError::Overflow();
  return FromScaled(CheckedAdd(scaled_, -other.scaled_));
}

Currency Currency::operator-() const {
  if (scaled_ == kMin) throw RunError::Overflow();
  return FromScaled(-scaled_);
}

}  // namespace slv837i
