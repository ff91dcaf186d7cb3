// The run's clock: local time, or the fixed moment.
#include "core/clock.h"

#include <ctime>

namespace slv837i {

DateTime Clock::Now() const {
  if (fixed_) return *fixed_;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour,
                  local.tm_min, local.tm_sec};
}

}  // namespace slv837i
