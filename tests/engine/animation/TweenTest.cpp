/*
 * Starts tweens on a single node, waits for a set time and compares the node's values and the
 * number of completions. A tween can be steered through its handle or through its node, and it
 * ends with the node. Expected values at half time depend on the ease, so several tests ask for a
 * linear one.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/TweenAnimation.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class TweenTest : public WorldTest {
 protected:
  Node& node = Node::Create("Node");
  int completions = 0;
  Callback<> count{this, [this] { ++completions; }};
};

TEST(EaseTest, EveryCurveButStepRunsFromZeroToOneWithoutAJump) {
  // OutBounce must remain the last curve of the enumeration, or those after it go untested.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    if (ease == Ease::Step) continue;
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << i << " " << t;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutOnAHiddenNode) {
  node.SetActive(false);
  Tweens::MoveX(node, 110, 1).Delay(0.5f);
  Wait(0.25f);
  // Moved during the delay: x then runs from 10 to 110. Half a second into the move the default
  // ease has covered three quarters, which gives 85, and y is left alone.
  node.SetPosition({10, 7});
  Wait(0.75f);
  EXPECT_THAT(node.Position(), IsAt(85, 7));
}

TEST_F(TweenTest, HasEndedBeforeAWaitOfTheSameLength) {
  auto& owner = node.Add<Component>();
  for (float seconds : {0.f, 0.02f, 0.1f, 0.2f, 0.3f, 0.7f, 1.5f}) {
    completions = 0;
    int seen = 0;
    Tweens::Scale(node, 2, seconds).OnComplete(count);
    // The call is due on the frame in which the tween ends, and the tween must come first, even
    // with a length of 0.
    owner.CallLater([&] { seen = completions; }, seconds);
    Wait(2);
    EXPECT_EQ(seen, 1) << seconds;
  }
}

TEST_F(TweenTest, TheLaterWinsItsAxisForGoodButTheEarlierStillCompletes) {
  Tweens::Move(node, {100, 100}, 1).OnComplete(count);
  // The second tween takes over x and is done after 0.2 seconds. The first goes on with y and must
  // not pull x back to 100 afterwards.
  Tweens::LocalMoveX(node, -5, 0.2f);
  Wait(1);
  EXPECT_THAT(node.Position(), IsAt(-5, 100));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PausesAndIsKilledWithOrWithoutCompleting) {
  const Tween tween = Tweens::Fade(node, 0, 1).Ease(Ease::Linear).OnComplete(count);
  Wait(0.5f);
  Tweens::Pause(node);
  Wait(1);
  tween.Kill();
  // The tween is already dead, so asking for completion now neither moves the node nor calls the
  // handler.
  tween.Kill(true);
  EXPECT_FLOAT_EQ(node.opacity, 0.5f);
  EXPECT_EQ(completions, 0);

  Tweens::Scale(node, 3, 1).OnComplete(count);
  // Killing with completion jumps to the end value and calls the handler once; the wait below
  // shows that no second call follows.
  Tweens::Kill(node, true);
  EXPECT_THAT(node.scale, IsAt(3, 3));
  Wait(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetEvenInTheSameStep) {
  // Both tweens end in the same step. The first handler destroys the node, so the second is
  // dropped without its handler being called.
  Tweens::Scale(node, 2, 0.1f).OnComplete({this, [this] { node.Destroy(); }});
  const Tween other = Tweens::Move(node, {1, 1}, 0.1f).OnComplete(count);
  Wait(1);
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AYoyoEndsWhereItBeganAndATurnTakesTheShorterWay) {
  // From 350 to 10 the short way is 20 degrees up through 360, so half way the angle reads 0.
  node.angle = 350;
  Tweens::MoveY(node, 10, 0.5f).Loops(2, LoopType::Yoyo).OnComplete(count);
  Tweens::Rotate(node, 10, 1).Ease(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsAt(0, 10));
  EXPECT_NEAR(node.angle, 0, 0.01f);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsAt(0, 0));
  // Two laps count as one completion.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPaceAndMayHaveNoLength) {
  // The legs are 30, 0 and 10 long. Half of 40 is 20, still on the first leg, and the repeated
  // point takes no time.
  Tweens::Path(node, {{30, 0}, {30, 0}, {30, 10}}, 1).Ease(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsAt(20, 0));
  Wait(0.5f);
  // The node already stands on both points, so the total length is 0 and must not be divided by.
  Tweens::LocalPath(node, {{30, 10}, {30, 10}}, 1, PathType::CatmullRom);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsAt(30, 10));
  Tweens::LocalPath(node, {{40, 20}, {50, 10}}, 1, PathType::CatmullRom).Ease(Ease::Linear);
  Wait(0.5f);
  EXPECT_THAT(node.Position(), IsAt(40, 20));
}

TEST_F(TweenTest, ATemplateTweenPausedBeforeItsCreationWaitsForPlay) {
  Node& pulse = Build(R"({"name": "Pulse", "active": false,
                          "components": {"TweenAnimation": {"scale": 2, "duration": 0.5}}})");
  // Pause() is called while the node is still hidden, before the tween has been made, and has to
  // be remembered.
  pulse.Require<TweenAnimation>().Pause();
  pulse.SetActive(true);
  Wait(0.25f);
  pulse.Require<TweenAnimation>().Play();
  Wait(1.5f);
  EXPECT_THAT(pulse.scale, IsAt(2, 2));
}

}  // namespace
