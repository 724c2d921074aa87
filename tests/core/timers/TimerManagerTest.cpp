/*
 * Registers timers under a number or under the callback alone, steps the clock by frames or calls
 * Update directly, and reads the order of firing from the letters gathered in rung.
 */
#include "core/timers/TimerManager.h"

#include "support/WorldTest.h"

namespace Tolvan {
namespace {

struct TimerManagerTest : WorldTest {
  void Ring() { rung += "r"; }
  Callback<> Mark(const char* mark) {
    return {this, [this, mark] { rung += mark; }};
  }
  TimerManager& timers = TimerManager::instance();
  std::string rung;
};

TEST_F(TimerManagerTest, RegisteringAgainRestartsAndFiresOnTheExactFrame) {
  timers.Register(0.5f, Id(), {this, &TimerManagerTest::Ring});
  Wait(0.2f);
  // The first timer would ring at frame 30. Registering the same callback again replaces it, and
  // the count starts anew: 60 frames from here, not from the start.
  timers.Register(1, Id(), {this, &TimerManagerTest::Ring});
  Step(59);
  EXPECT_EQ(rung, "");
  Step();
  EXPECT_EQ(rung, "r");
  Wait(2);
  EXPECT_EQ(rung, "r");
}

// Frame times summed in a float would bring these a frame early or late.
TEST_F(TimerManagerTest, ALongTimerStillFiresOnTheFrameOfItsDelay) {
  for (const float delay : {4.5f, 20.f, 180.f}) {
    rung.clear();
    timers.Register(delay, Id(), {this, &TimerManagerTest::Ring});
    Step(static_cast<int>(delay * 60) - 1);
    EXPECT_EQ(rung, "") << delay;
    Step();
    EXPECT_EQ(rung, "r") << delay;
  }
}

TEST_F(TimerManagerTest, ALoopFiresOncePerFrameUntilItIsRemoved) {
  const Callback<const Payload&> say{this, [this](const Payload& word) { rung += *word.As<std::string>(); }};
  timers.Register(0.1f, Id(), say, true, "x");
  // 0.35 seconds hold three periods of 0.1, yet a loop fires at most once in an Update, so the two
  // calls give "xx".
  timers.Update(0.35f);
  timers.Update(0.1f);
  timers.UnRegister(Id(), say);
  timers.Update(1);
  EXPECT_EQ(rung, "xx");
}

TEST_F(TimerManagerTest, ChangesDuringTheWalkLeaveEveryOtherTimerOneTurn) {
  timers.Register(0, 1, Mark("1"), true);
  timers.Register(0, 2, Mark("2"), true);
  timers.Register(0, 3, {this, [this] {
                           timers.UnRegister(2);
                           timers.Register(0, 5, Mark("5"));
                         }});
  timers.Register(0, 4, Mark("4"), true);
  timers.Update();
  // The walk goes from the newest timer to the oldest: 4 rings, 3 removes 2 and adds 5, then 1
  // rings. Timer 5 waits for the next walk, which it leads, giving "541"; timer 3 was no loop and
  // is gone.
  EXPECT_EQ(rung, "41");
  timers.Update();
  EXPECT_EQ(rung, "41541");
}

}  // namespace
}  // namespace Tolvan
