#include "core/timers/FrameClock.h"

#include <gtest/gtest.h>

namespace Tolvan {
namespace {

// A time is reached on the frame that it names, whether it is counted frame by frame or in longer steps, and passed on
// the frame after.
TEST(FrameClockTest, ReachesATimeOnItsFrameAndPassesItOnTheNext) {
  const struct {
    float seconds;
    int frame;
  } cases[] = {{0.1f, 6}, {1, 60}, {4.5f, 270}, {600, 36000}};
  for (const auto& [seconds, frame] : cases) {
    FrameClock ticked, advanced;
    for (int i = 1; i < frame; ++i) ticked.Tick(), advanced.Advance(kFrameTime);
    EXPECT_FALSE(ticked.HasReached(seconds) || advanced.HasReached(seconds)) << seconds;
    ticked.Tick(), advanced.Advance(kFrameTime);
    EXPECT_TRUE(ticked.HasReached(seconds) && advanced.HasReached(seconds)) << seconds;
    EXPECT_FALSE(ticked.HasPassed(seconds)) << seconds;
    ticked.Tick();
    EXPECT_TRUE(ticked.HasPassed(seconds)) << seconds;
    EXPECT_FLOAT_EQ(ticked.Seconds(), static_cast<float>((frame + 1) / 60.0)) << seconds;
  }
}

}  // namespace
}  // namespace Tolvan
