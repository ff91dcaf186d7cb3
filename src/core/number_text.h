// Number and text conversions the whole component shares: the signed number text of log and
// message lines, the numeric value of a text, and the checked 16- and 32-bit conversions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace slv837i {

// A number as text with a blank in front of non-negative values: " 5", " 0", "-5".
std::string SignedText(int64_t value);

// The same text in a buffer of its own, for lines composed without allocating.
class SignedDigits {
 public:
  explicit SignedDigits(int64_t value);
  operator std::string_view() const { return std::string_view(text_, size_); }

 private:
  char text_[24];
  size_t size_;
};

// A number handed to a log line: turned into its SignedText only when the line is written.
struct Signed {
  int64_t value;
};

// The numeric value of a text: its leading numeric part after leading blanks ("12abc" is 12,
// " -3.5" is -3.5, "&H1F" is 31); a text without one is 0.
double Val(std::string_view text);

// Conversion to a 16-bit (32-bit) integer: rounds half to even, Overflow error out of range.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// The numeric value of a text as a 16-bit integer (Val, then ToInt16).
inline int16_t ValInt16(std::string_view text) { return ToInt16(Val(text)); }

// A double in its shortest plain decimal form, as the run time writes a number: at most fifteen
// significant digits (so that 0.1 + 0.2 is written 0.3), no exponent, no trailing zeros.
std::string PlainNumberText(double value);

// A boolean as the run time writes it: "True" or "False".
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace slv837i
