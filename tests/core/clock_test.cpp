// The run's clock: a fixed moment for reproducible runs, otherwise the local time.
#include "core/clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace slv837i {
namespace {

// Checks that a Clock returns a set moment unchanged from Fix until Release, then reads the local
// time again, and that a new Clock starts unfixed. LocalNow reads the system time in local
// calendar fields, adding 1900 to tm_year and 1 to the zero-based tm_mon. The tests bracket each
// clock reading between two LocalNow readings with EXPECT_LE.
DateTime LocalNow() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime{Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}, local.tm_hour,
                  local.tm_min, local.tm_sec};
}

TEST(Clock, FixedMomentIsReturnedUntilReleased) {
  Clock clock;
  const DateTime moment{Date{2026, 12, 12}, 15, 4, 5};
  clock.Fix(moment);
  EXPECT_EQ(clock.Now(), moment);
  EXPECT_EQ(clock.Now(), moment) << "a fixed clock does not move";
  EXPECT_EQ(clock.Today(), (Date{2026, 12, 12}));

  Clock other;  // each run has its own clock
  const DateTime before = LocalNow();
  const DateTime otherNow = other.Now();
  EXPECT_LE(before, otherNow);

  clock.Release();
  const DateTime released = clock.Now();
  const DateTime after = LocalNow();
  EXPECT_LE(before, released);
  EXPECT_LE(released, after);
  EXPECT_NE(released, moment);
}

TEST(Clock, UnfixedClockReadsTheLocalTime) {
  const DateTime before = LocalNow();
  const DateTime now = Clock().Now();
  const DateTime after = LocalNow();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
  EXPECT_TRUE(IsValidDate(now.date.year, now.date.month, now.date.day));
}

}  // namespace
}  // namespace slv837i
