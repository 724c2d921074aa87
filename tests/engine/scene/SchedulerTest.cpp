/*
 * Checks the order and timing of a component's delayed calls and routines by having them append
 * characters to a string. Each test starts some on one node, moves the world's clock on by steps
 * or seconds and compares the string, so a missing run shows as well as a wrong order.
 */
#include "support/WorldTest.h"

namespace Engine {
namespace {

class Sleeper : public Component {
 public:
  void A() { trace += 'a'; }
  void B() { trace += 'b'; }
  void CancelAll() { CancelCalls(); }

  Routine Nap(char mark) {
    trace += mark;
    co_await Seconds(0.5f);
    trace += mark;
  }
  Routine TwoNaps() {
    co_await Nap('1');
    co_await Nap('2');
    trace += '!';
  }
  Routine StopItself() {
    co_await NextFrame();
    StopAllRoutines();
    trace += 's';
    co_await NextFrame();
    trace += '!';
  }
  Routine Stumble() {
    co_await NextFrame();
    Require("Nothing");
    trace += '!';
  }

  std::string trace;
};

class SchedulerTest : public WorldTest {
 protected:
  Node& node = Node::Create("Sleeper");
  Sleeper& sleeper = node.Add<Sleeper>();
};

TEST_F(SchedulerTest, CallsStackRunByDueTimeAndIgnoreHiding) {
  // One step is longer than 0.015 s, so all three calls fall due in it. B has the earliest due
  // time and runs first, though it was asked for last.
  sleeper.CallLater(&Sleeper::A, 0.015f);
  sleeper.CallLater(&Sleeper::A, 0.015f);
  sleeper.CallLater(&Sleeper::B, 0);
  node.SetActive(false);
  EXPECT_EQ(sleeper.trace, "");
  Step();
  EXPECT_EQ(sleeper.trace, "baa");
}

TEST_F(SchedulerTest, CallsCanBeCancelledSinglyAndFromInsideOne) {
  sleeper.CallRepeating(&Sleeper::A, 0.1f, 0.1f);
  sleeper.CallLater(&Sleeper::B, 0.1f);
  sleeper.CancelCalls(&Sleeper::B);
  // A runs at 0.1 and 0.2 s. The cancel is due just ahead of the third run at 0.3 and must win
  // even when one step covers both.
  sleeper.CallLater(&Sleeper::CancelAll, 0.299f);
  Wait(1);
  EXPECT_EQ(sleeper.trace, "aa");
}

TEST_F(SchedulerTest, RoutinesStartAtOnceNestAndKeepExactTime) {
  sleeper.RunRoutine(sleeper.TwoNaps());
  // Half a second takes 30 steps. The second nap starts in the step that ends the first, so 60
  // steps finish both.
  Step(29);
  EXPECT_EQ(sleeper.trace, "1");
  Step();
  EXPECT_EQ(sleeper.trace, "112");
  Step(30);
  EXPECT_EQ(sleeper.trace, "1122!");
}

TEST_F(SchedulerTest, RoutinesEndWhenHiddenStoppedOrFailed) {
  sleeper.RunRoutine(sleeper.Nap('n'));
  node.SetActive(false);
  node.SetActive(true);
  Wait(1);
  // The 's' still appears because a stopped routine runs on to its next co_await.
  sleeper.RunRoutine(sleeper.StopItself());
  Wait(1);
  sleeper.RunRoutine(sleeper.Stumble());
  Wait(1);
  EXPECT_EQ(sleeper.trace, "ns");
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("Nothing")));
}

}  // namespace
}  // namespace Engine
