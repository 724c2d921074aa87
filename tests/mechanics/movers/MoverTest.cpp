/*
 * Lets the components that move things by themselves run for a set time and checks where they end:
 * wandering, following, flying to a target, rocking, shivering, turning, bouncing off a wall and
 * closing a card. Several tests also interrupt the movement, by a finger, a restart or the loss of
 * the target, since it has to recover from that.
 */
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/movers/ErrorItem.h"
#include "mechanics/movers/Followers.h"
#include "mechanics/movers/ItemMoveToTarget.h"
#include "mechanics/movers/Pendulum.h"
#include "mechanics/movers/ResBubbleAnimation.h"
#include "mechanics/movers/SteadyMovers.h"
#include "mechanics/movers/UIRandomMovement.h"
#include "support/MechanicTest.h"
#include "ui/framework/AButton.h"

using namespace Tolvan;

namespace {

using MoverTest = MechanicTest;

TEST_F(MoverTest, AWanderStaysNearHomeStopsUnderTheFingerAndResumesAfterTheSlide) {
  thing.Add<UIRandomMovement>();
  thing.Add<MyDragItem>();
  Wait(20);
  EXPECT_LT(glm::length(thing.anchoredPosition), 5);
  Press();
  MoveTo({200, 0});
  Wait(1);
  EXPECT_THAT(thing.anchoredPosition, IsAt(200, 0));
  Release();
  Wait(1);
  EXPECT_LT(glm::length(thing.anchoredPosition), 5);
  // Being near home is not enough, as the thing could just be resting there: a running tween shows
  // that the wander has resumed.
  EXPECT_TRUE(Tweens::IsTweening(thing));
}

TEST_F(MoverTest, FollowersKeepTheirPlaceAndOutliveTheirTarget) {
  Node &on = Node::Create("On"), &beside = Node::Create("Beside");
  // Both start one unit off the target on each axis. When it goes to (2,0), UIFollow lands right
  // on it, while UIFollowMove keeps the offset, ends at (3,1) and takes over the scale.
  on.anchoredPosition = beside.anchoredPosition = {1, 1};
  on.Add<UIFollow>().SetTarget(thing);
  beside.Add<UIFollowMove>().SetTarget(thing);
  thing.SetPosition({2, 0});
  thing.scale = Vec2{3};
  Step();
  thing.Destroy();
  Step();
  EXPECT_THAT(on.Position(), IsAt(2, 0));
  EXPECT_THAT(beside.Position(), IsAt(3, 1));
  EXPECT_THAT(beside.scale, IsAt(3, 3));
}

TEST_F(MoverTest, AnItemWithoutButtonOrAnimatorVanishesIntoItsTargetFromAnyDistance) {
  // At distance 0 the item is already at its target and must still finish and hide.
  for (float distance : {0.f, 3.f}) {
    Node& item = Node::Create("Item");
    item.SetPosition({distance, 0});
    auto& flight = item.Add<ItemMoveToTarget>();
    flight.SetTarget(thing);
    flight.SetStart(true);
    Wait(1);
    EXPECT_FALSE(item.IsActive());
    EXPECT_GE(item.scale.x, 0.2f);
  }
}

TEST_F(MoverTest, RestartedRockingKeepsOneRhythmAndEndsUpright) {
  auto& rocking = thing.Add<ResBubbleAnimation>();
  rocking.StartDoAnima();
  Wait(0.5f);
  // 330 is the same tilt as -30, written the other way. The restart must cope with it and replace
  // the first rhythm: two at once would miss the turning points checked each second.
  thing.angle = 330;
  rocking.StartDoAnima();
  for (float side : {30.f, -30.f, 30.f, -30.f}) {
    Wait(1);
    EXPECT_NEAR(thing.angle, side, 0.01f);
  }
  rocking.rotate = false;
  Wait(2);
  EXPECT_EQ(thing.angle, 0);
}

TEST_F(MoverTest, AShiverSwingsToBothSides) {
  thing.Add<ShakeMove>().isStart = true;
  float least = 0, most = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // The extremes are gathered frame by frame, because a look at one moment would show only one
    // side.
    Step();
    least = std::min(least, thing.angle);
    most = std::max(most, thing.angle);
  }
  EXPECT_THAT(Vec2(least, most), IsAt(-7, 7));
}

// The shop's tall clock runs backwards: one turner goes with the clock, the other against it.
TEST_F(MoverTest, TheTwoTurnersGoOppositeWaysAtTwentyDegreesASecond) {
  Node& other = Node::Create("Other", &canvas);
  thing.Add<AutoRocate>().isStart = true;
  other.Add<AutoRocate1>();
  Wait(1.5f);
  // Twenty degrees a second for 1.5 seconds make 30, and a negative angle is clockwise.
  EXPECT_NEAR(thing.angle, -30, 0.5f);
  EXPECT_NEAR(other.angle, 30, 0.5f);
}

TEST_F(MoverTest, AWallTurnsAReflectedMoverOnce) {
  Build(R"({"name": "Wall", "tag": "wall", "at": [150, 0], "size": [100, 2000],
            "components": {"BoxCollider": {"isTrigger": true}}})",
        &canvas);
  thing.Add<BoxCollider>();
  thing.Add<RigidBody>().type = BodyType::Kinematic;
  auto& mover = thing.Add<ReflectMove>();
  Wait(2);
  // x must have changed sign just once: a second turn while the two still overlap would make it
  // positive again.
  EXPECT_THAT(mover.direction, IsAt(-0.7f, 0.7f));
}

TEST_F(MoverTest, AClosedCardReportsAtOnceAndPopsUpAgain) {
  auto& close = Node::Create("Close", &thing).Add<AButton>();
  int closings = 0;
  thing.Add<ErrorItem>().SetCb({this, [&] { ++closings; }});
  close.TouchCallback();
  // No frame has passed since the touch, so the report cannot depend on the closing animation.
  EXPECT_EQ(closings, 1);
  Wait(0.2f);
  EXPECT_THAT(thing.scale, IsAt(0, 0));
  Wait(0.15f);
  EXPECT_THAT(thing.scale, IsAt(1, 1));
}

}  // namespace
