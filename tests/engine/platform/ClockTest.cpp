/*
 * Checks that times survive parsing and formatting, and that the clock follows the local zone
 * until set.
 */
#include "engine/platform/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

#include "support/ScopedVariable.h"

namespace Engine {
namespace {

TEST(ClockTest, ReadsBackWhatItWrites) {
  EXPECT_EQ(FormatTime(ParseTime("2024-02-29 23:08:09").value()), "2024-02-29 23:08:09");
  // A date without a time means midnight.
  EXPECT_EQ(FormatTime(ParseTime("1969/12/31").value(), "yyyy年MM月dd日 HH时"), "1969年12月31日 00时");
  for (const char* text : {"", "soon", "2023-02-29", "2024-13-01", "2024-1-1", "2024-01-01 24:00:00", "2024-01-01 10"})
    EXPECT_FALSE(ParseTime(text)) << text;
}

TEST(ClockTest, FollowsTheTimeZoneUntilItIsSet) {
  Clock clock;
  {
    // In this notation the sign is reversed: -9 is nine hours ahead of UTC.
    const ScopedVariable zone("TZ", "JST-9");
    tzset();
    const auto ahead = clock.Now().time_since_epoch() - clock.UtcNow().time_since_epoch();
    // Rounded because the two readings are taken at slightly different moments.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(ahead).count(), 9);
  }
  // The variable is back by now, but the C library keeps the old zone until told.
  tzset();
  clock.Set(ParseTime("2030-05-06 07:08:09").value());
  EXPECT_EQ(FormatTime(clock.Now()), "2030-05-06 07:08:09");
}

}  // namespace
}  // namespace Engine
