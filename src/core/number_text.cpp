// Number and text conversions: signed number text, numeric value of a text, checked integers.
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/run_error.h"

namespace slv837i {

SignedDigits::SignedDigits(int64_t value) {
  char* start = text_;
  if (value >= 0) *start++ = ' ';
  size_ = static_cast<size_t>(std::to_chars(start, text_ + sizeof text_, value).ptr - text_);
}

std::string SignedText(int64_t value) { return std::string(SignedDigits(value)); }

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "&H1F" (hexadecimal) and "&O17" (octal) prefixes, as the run time reads them.
double RadixValue(std::string_view digits, int radix) {
  double value = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (radix == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (radix == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    if (d >= radix) break;
    value = value * radix + d;
  }
  return value;
}

// The value of a text that is a plain decimal of at most fifteen digits ([sign] digits [. digits],
// then no exponent), computed directly: the digits form an exact integer and the power of ten is
// exact, so the one division rounds exactly as reading the text does. False for any other text.
bool ShortDecimalValue(std::string_view text, double& value) {
  static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (++count > 15) return false;
      digits = digits * 10 + (c - '0');
      if (point) ++decimals;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (count == 0) return false;
  if (i < text.size()) {
    const char c = text[i];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') return false;
  }
  value = static_cast<double>(digits) / kPowersOfTen[decimals];
  if (negative) value = -value;
  return true;
}

}  // namespace

double Val(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    char r = text[i + 1];
    if (r == 'H' || r == 'h') return RadixValue(text.substr(i + 2), 16);
    if (r == 'O' || r == 'o') return RadixValue(text.substr(i + 2), 8);
  }
  if (double value; ShortDecimalValue(text.substr(i), value)) return value;
  // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') { number += text[i++]; digits = true; }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') { number += text[i++]; digits = true; }
  }
  if (!digits) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    size_t start = j;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') exponent += text[j++];
    if (j > start) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

namespace {

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default mode: to even

}  // namespace

std::string PlainNumberText(double value) {
  if (value == 0) return "0";  // also for -0
  // A whole number of at most fifteen digits is its own shortest text.
  if (std::fabs(value) < 1e15 && std::trunc(value) == value) {
    char digits[24];
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(value)).ptr);
  }
  char buffer[512];
  // Round to fifteen significant digits, then write the shortest text that reads back as that
  // rounded value; both steps are independent of the locale.
  auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  double rounded = value;
  std::from_chars(buffer, scientific.ptr, rounded);
  auto fixed = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  return std::string(buffer, fixed.ptr);
}

int16_t ToInt16(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) throw RunError::Overflow();
  return static_cast<int16_t>(r);
}

int32_t ToInt32(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw RunError::Overflow();
  return static_cast<int32_t>(r);
}

}  // namespace slv837i
