/*
 * Builds a small figure from an inline template and plays keyed animations on it, comparing the
 * pose of its parts after exact waits. Keyed values are laid over the setup pose: positions and
 * angles are added to it and scales are multiplied with it. SkeletonView plays and queues named
 * animations, ClipAnimation plays a single clip, and Animator runs one as an idle motion on top of
 * other moves.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/SkeletonView.h"
#include "engine/animation/Tween.h"
#include "support/WorldTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class KeyframeTest : public WorldTest {
 protected:
  static Node& Figure(const std::string& components) {
    // Head has a setup pose without zeros in y, angle and scale, and a mirrored x, so a value that
    // replaced the pose instead of building on it would show.
    return Build(R"({"name": "Bear", "components": {)" + components + R"(}, "children": [
        {"name": "Head", "at": [0, 50], "angle": 5, "scale": [-2, 2]}, {"name": "Zzz", "active": false}]})");
  }

  SkeletonView& bear = Figure(R"("SkeletonView": {"start": "idle", "skins": {"tall": {"Head.y": {"0": 100}}},
      "animations": {
        "idle": {"Head.y linear": {"0": 0, "0.5": 10, "1": 0}},
        "sleep": {"Head.angle linear": {"1": -20}, "Head.scale": {"0": 0, "1": 0.5}, "Zzz.active": {"0.5": true}},
        "wait": {"length": 0.5}}})")
                           .Require<SkeletonView>();
  // Must stay below bear, which it is initialised from.
  Node& head = bear.Require("Head");
  int completions = 0;
  Callback<> count{this, [this] { ++completions; }};
};

TEST_F(KeyframeTest, AOneShotHoldsItsLastFrameUntilTheNextReturnsItToTheSetupPose) {
  Wait(1.5f);
  // The start animation loops: 1.5 seconds are half a second into the second lap, where y is 50 +
  // 10.
  EXPECT_THAT(head.anchoredPosition, IsAt(0, 60));
  bear.Play("sleep").OnComplete(count);
  // Play() resets the pose at once, without waiting for a frame.
  EXPECT_THAT(head.anchoredPosition, IsAt(0, 50));
  Wait(0.5f);
  // A track with a single key at 1 starts from the setup pose: half of -20 added to 5 is -5.
  EXPECT_NEAR(head.angle, -5, 0.01f);
  Wait(3);
  EXPECT_THAT(head.scale, IsAt(-1, 1));
  EXPECT_TRUE(bear.Require("Zzz").IsActive());
  EXPECT_EQ(completions, 1);

  // "wait" has no tracks of its own, so what "sleep" left behind must be undone by the change
  // itself.
  bear.Play("wait");
  EXPECT_EQ(head.angle, 5);
  EXPECT_THAT(head.scale, IsAt(-2, 2));
  EXPECT_FALSE(bear.Require("Zzz").IsActive());
}

TEST_F(KeyframeTest, AQueueDelayCountsFromTheStartOfTheEntryBeforeWhichThenNeverCompletes) {
  bear.Play("sleep").OnComplete(count);
  Wait(0.25f);
  // The delay runs from the start of "sleep", so "wait" takes over at 0.75 seconds and cuts
  // "sleep" off before its end at 1. "idle" has no delay and follows when "wait" ends, at 1.25.
  bear.Queue("wait", false, 0.75f);
  bear.Queue("idle", true).OnComplete(count);
  Wait(0.5f);
  EXPECT_EQ(bear.CurrentAnimation(), "wait");
  Wait(0.5f);
  EXPECT_EQ(bear.CurrentAnimation(), "idle");
  EXPECT_EQ(completions, 0);
  Wait(2);
  // A loop completes once per lap, here twice in two seconds.
  EXPECT_EQ(completions, 2);
}

TEST_F(KeyframeTest, ACompleteHandlerMayPlayOrQueueTheNextAnimation) {
  bear.Play("wait").OnComplete({this, [this] {
                                  bear.Play("sleep").OnComplete({this, [this] { bear.Queue("idle", true); }});
                                }});
  // "wait" ends at 0.5 and "sleep" at 1.5. The entry queued by the handler at that moment starts
  // without an empty gap.
  Wait(1.4f);
  EXPECT_EQ(bear.CurrentAnimation(), "sleep");
  Wait(0.1f);
  EXPECT_EQ(bear.CurrentAnimation(), "idle");
}

TEST_F(KeyframeTest, AHiddenSkeletonPausesAndWhatItIsGivenBeatsItsStartAnimation) {
  Node& room = Build(R"({"name": "Room", "active": false})");
  // The copy is made under a hidden room, so it has not started its own "idle" when Play() is
  // called.
  auto& twin = bear.GetNode().Duplicate(&room).Require<SkeletonView>();
  twin.Play("sleep").OnComplete(count);
  twin.speed = 2;
  Wait(2);
  EXPECT_EQ(completions, 0);
  room.SetActive(true);
  // At double speed the one second of "sleep" passes in half a second, counted from when the room
  // is shown.
  Wait(0.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(KeyframeTest, ASkinChangesTheSetupPoseUnderThePlayingAnimation) {
  Wait(0.5f);
  bear.SetSkin("tall");
  // 50 from the template, 100 from the skin and 10 from "idle" at half a second. Stop() then takes
  // away the 10 alone.
  EXPECT_THAT(head.anchoredPosition, IsAt(0, 160));
  bear.Stop();
  EXPECT_THAT(head.anchoredPosition, IsAt(0, 150));
  bear.SetSkin("");
  EXPECT_THAT(head.anchoredPosition, IsAt(0, 50));
}

TEST_F(KeyframeTest, AnIdleRidesOnOtherMovesAndLeavesTheNodeAloneWhenOff) {
  Node& item = Figure(R"("Animator": {"clip": {".offset linear": {"0": [0, 0], "0.5": [0, 10], "1": [0, 0]}}})");
  Tweens::MoveX(item, 100, 0.25f);
  Wait(0.5f);
  EXPECT_THAT(item.Position(), IsAt(100, 10));
  // The position that is set includes the current offset of 10, so the base becomes 200. A quarter
  // second later the offset is 5, which gives 205.
  item.SetPosition({100, 210});
  Wait(0.25f);
  item.Require<Animator>().SetEnabled(false);
  Wait(1);
  EXPECT_THAT(item.Position(), IsAt(100, 205));
  item.SetPosition({0, -30});
  item.Require<Animator>().SetEnabled(true);
  // One full lap brings the offset back to where it was, so a position set while the idle was off
  // comes out unchanged.
  Wait(1);
  EXPECT_THAT(item.Position(), IsAt(0, -30));
}

TEST_F(KeyframeTest, ReplayingAClipDoesNotDrift) {
  auto& clip = Figure(R"("ClipAnimation": {"clip": {".x": {"0.5": 40}}})").Require<ClipAnimation>();
  // The first run is broken off at 0.2 seconds. Each Play() begins from the node's original place,
  // so x ends at 40 and does not add up over the runs.
  for (float seconds : {0.2f, 1.f, 1.f}) {
    clip.Play();
    Wait(seconds);
  }
  EXPECT_FALSE(clip.IsPlaying());
  EXPECT_THAT(clip.GetNode().Position(), IsAt(40, 0));
}

TEST_F(KeyframeTest, MistakesAreNamed) {
  // The last two cases differ in the order of their fields: "start" may stand before the
  // animations it names.
  const std::pair<std::string, std::string> cases[] = {
      {R"("Animator": {"clip": {"Tail.x": {"0": 1}}})", "Tail"},
      {R"("Animator": {"clip": {"Head.spin": {"0": 1}}})", "no property \"spin\""},
      {R"("Animator": {"clip": {"Head.x wobbly": {"0": 1}}})", "no ease \"wobbly\""},
      {R"("Animator": {"clip": {"Head.x": {"soon": 1}}})", "soon"},
      {R"("Animator": {"clip": {"Head.color": {"0": "ink"}}})", "Graphic"},
      {R"("Image": {}, "Animator": {"clip": {".image": {"0": "missing.svg"}}})", "missing.svg"},
      {R"("SkeletonView": {"start": "run", "animations": {"idle": {}}})", "no animation \"run\""},
      {R"("SkeletonView": {"animations": {"idle": {}}, "start": "run"})", "no animation \"run\""},
  };
  for (const auto& [components, complaint] : cases) {
    Figure(components);
    EXPECT_THAT(errors.Take(), testing::Contains(HasSubstr(complaint)));
  }
  // A failed Play() leaves the running animation in place.
  Guarded([&] { bear.Play("dance"); });
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Bear")));
  EXPECT_EQ(bear.CurrentAnimation(), "idle");
}

}  // namespace
