// The run's clock: every "today" and "now" of a run comes from here. It reads the local time
// unless it has been fixed, which makes a run reproducible byte for byte.
#pragma once

#include <optional>

#include "core/dates.h"

namespace slv837i {

class Clock {
 public:
  DateTime Now() const;
  Date Today() const { return Now().date; }
  void Fix(const DateTime& moment) { fixed_ = moment; }
  void Release() { fixed_.reset(); }

 private:
  std::optional<DateTime> fixed_;
};

}  // namespace slv837i
