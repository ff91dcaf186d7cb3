// Currency: money as a fixed-point number with four decimals in a 64-bit integer, never a binary
// floating point. Written as the shortest plain decimal text ("10.5", "20", "0.5", "-3.25").
// Arithmetic and conversions beyond the range of the type raise an error derived from
// std::runtime_error whose text is "Overflow".
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace slv837i {

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency FromScaled(int64_t scaled) { Currency c; c.scaled_ = scaled; return c; }
  // Whole units.
  static Currency FromUnits(int64_t units);
  // The numeric value of a text (its leading numeric part, as Val reads it), rounded half to
  // even at four decimals; exact for plain decimal texts. Overflow error out of range.
  static Currency FromText(std::string_view text);
  static Currency FromDouble(double value);

  int64_t Scaled() const { return scaled_; }
  double ToDouble() const { return static_cast<double>(scaled_) / kScale; }
  bool IsZero() const { return scaled_ == 0; }

  // Shortest plain decimal text: no exponent, no trailing zeros, "0" for zero.
  std::string ToText() const;

  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  Currency operator-() const;
  Currency& operator+=(Currency other) { return *this = *this + other; }
  Currency& operator-=(Currency other) { return *this = *this - other; }
  auto operator<=>(const Currency&) const = default;

 private:
  int64_t scaled_ = 0;
};

}  // namespace slv837i
