/*
 * Drives the drag components through pressed, moved and released fingers on a shared thing, and
 * checks where it is, how large it is and what was reported. Followers move with the finger,
 * swipes count only steps that are long enough, stretches change the size, and a path drag keeps
 * to its points. Since the thing is shared, tests that loop over components destroy each one
 * before adding the next.
 */
#include "engine/ui/Button.h"
#include "mechanics/drag/DragAtPath.h"
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/drag/StretchDrags.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/drag/TriggerComponent.h"
#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

using DragTest = MechanicTest;

TEST_F(DragTest, EachFollowerGoesAndEndsWhereItShould) {
  // held is the place while the finger rests at (-120,-400), released the place 0.2 seconds after
  // it lets go. A follower that slides back has (0,0) there, one that stays repeats the held
  // place.
  const struct {
    const char* name;
    Vec2 held, released;
  } cases[] = {
      {"DragItem", {-120, -400}, {0, 0}},
      {"MyDragItem", {-120, -400}, {0, 0}},
      {"DragItem1", {-120, -400}, {0, 0}},
      {"DragItemToPosition", {-120, -400}, {-120, -400}},
      {"DragItemPosX", {-120, 0}, {0, 0}},
      {"DragItemPosXNotBack", {-120, 0}, {-120, 0}},
      {"DragItemToPositionByX", {-120, 0}, {-120, 0}},
      {"DragItemY", {0, -400}, {0, -400}},
      {"DragItemPosYNotBack", {0, 0}, {0, 0}},
      {"DragItemPosXDontBack", {0, 0}, {0, 0}},
      {"DragItemToPos", {-90.63f, -332.21f}, {-90.63f, -332.21f}},
      {"DragItemPosXY", {-40.02f, -49.79f}, {0, 0}},
      {"DragItemX", {0, 0}, {0, 0}},
  };
  for (const auto& [name, held, released] : cases) {
    thing.anchoredPosition = {0, 0};
    Component& drag = thing.Add(name);
    Step();
    // The press is off the centre on purpose: a DragItem still ends at (-120,-400), not
    // (-140,-420), so it centres on the finger and does not keep the grip's offset.
    Press({20, 20});
    MoveTo({-120, -400});
    EXPECT_THAT(thing.anchoredPosition, IsAt(held.x, held.y)) << name;
    Release();
    Wait(0.2f);
    EXPECT_THAT(thing.anchoredPosition, IsAt(released.x, released.y)) << name;
    drag.Destroy();
  }
}

TEST_F(DragTest, ADropIsSeenInsideItsWindowAndTheHandlerMayRedirectTheSlide) {
  Node& bowl = Build(R"({"name": "Bowl", "at": [200, 0], "size": 50,
      "components": {"BoxCollider": {"isTrigger": true}, "TriggerComponent": {}}})",
                     &canvas);
  thing.Add<BoxCollider>();
  thing.Add<RigidBody>().type = BodyType::Kinematic;
  auto& drag = thing.Add<DragItem>();
  bool open = false;
  std::string dropped;
  // Letting go opens a window of 0.02 seconds, in which the bowl's stay callback must run for the
  // drop to count. SetOrgPos then changes where the thing slides to, which is why it ends at (0,1)
  // and not where it began.
  drag.SetOnEndDragListener({this, [&] {
                               open = true;
                               drag.CallLater([&] { open = false; }, 0.02f);
                               drag.SetOrgPos({0, 1}, true);
                             }});
  bowl.Require<TriggerComponent>().SetStayCallBack(this, [&](Collider& other, TriggerComponent& self) {
    // The exchange shuts the window at the first contact, so one release is taken as one drop.
    if (std::exchange(open, false)) dropped = other.Name() + " in " + self.GetNode().name;
  });
  Press();
  input.Move(0, WorldToScreen(bowl.Position()));
  Release();
  Wait(0.2f);
  EXPECT_EQ(dropped, "Thing in Bowl");
  EXPECT_THAT(thing.Position(), IsAt(0, 1));
}

TEST_F(DragTest, ASecondFingerDragsWhileTheFirstHoldsSomethingElse) {
  thing.Add<DragItem>();
  // Finger 1 goes down away from the thing and stays down while the default finger drags.
  Press({-300, 300}, 1);
  Press();
  MoveTo({50, 0});
  EXPECT_THAT(thing.anchoredPosition, IsAt(50, 0));
}

TEST_F(DragTest, BoundsClampUnlessOneIsZeroAndCrossedOnesHoldTheNodeStill) {
  auto& drag = thing.Add<DragItemPosXDontBack>();
  const DragItemPosXDontBack::Condition always{this, [] { return true; }};
  Press();
  drag.SetCondition(always, -1, 1);
  MoveTo({300, 0});
  EXPECT_THAT(thing.Position(), IsAt(1, 0));
  // The limits are now the wrong way round, and the thing stays at 1, where the last clamp left
  // it.
  drag.SetCondition(always, 1, -1);
  MoveTo({-50, 0});
  EXPECT_THAT(thing.Position(), IsAt(1, 0));
  // A zero switches off the whole clamp, not just its own side: the upper limit of 1 is still
  // given, yet the thing follows the finger to -300.
  drag.SetCondition(always, 0, 1);
  MoveTo({-300, 0});
  EXPECT_THAT(thing.anchoredPosition, IsAt(-300, 0));
}

TEST_F(DragTest, OnlyABriskSwipeCountsAndItsSumSurvivesTheGesture) {
  auto& left = thing.Add<DragItemX>();
  left.SetDistance(-20);
  left.SetForward(true);
  auto& down = thing.Add<DragItemY1>();
  down.SetDistance(-20);
  auto& either = thing.Add<DragItemLeftRight>();
  either.SetDistance(20);
  Press();
  // Each step is 15 on both axes, short of the 20 asked for, so the axis a swipe watches stays at
  // 0 while the other one adds up to -45.
  for (float way : {-15.f, -30.f, -45.f}) MoveTo(Vec2{way});
  EXPECT_THAT(left.dataValue, IsAt(0, -45));
  EXPECT_THAT(down.dataValue, IsAt(-45, 0));
  EXPECT_EQ(either.dataValue.x, 0);
  // From -45 to -75 is a single step of 30, which counts. Only that step is taken, so the values
  // read -30 and not -75, and the either-way swipe reports its set distance of 20 whatever the
  // direction.
  MoveTo(Vec2{-75});
  Release();
  // A new press must not clear what the last gesture left.
  Press();
  EXPECT_EQ(left.dataValue.x, -30);
  EXPECT_EQ(down.dataValue.y, -30);
  EXPECT_EQ(either.dataValue.x, 20);
}

// The way a finger creeps before the drag begins must not turn the first step into a swipe.
TEST_F(DragTest, ASlowDragPastTheThresholdIsNoSwipeHoweverLongItGoesOn) {
  auto& right = thing.Add<DragItemX>();
  right.SetDistance(10);
  auto& left = thing.Add<DragItemX>();
  left.SetDistance(-10);
  left.SetForward(true);
  auto& up = thing.Add<DragItemY1>();
  up.SetDistance(10);
  auto& down = thing.Add<DragItemY1>();
  down.SetDistance(-10);
  auto& either = thing.Add<DragItemLeftRight>();
  either.SetDistance(10);
  // The finger travels 150 in all, but in steps of 5 against a distance of 10, once towards up and
  // right and once towards down and left.
  for (const Vec2& way : {Vec2{5, 5}, Vec2{-5, -5}}) {
    Press();
    for (int step = 1; step <= 30; ++step) MoveTo(way * float(step));
    Release();
    EXPECT_EQ(right.dataValue.x, 0);
    EXPECT_EQ(left.dataValue.x, 0);
    EXPECT_EQ(up.dataValue.y, 0);
    EXPECT_EQ(down.dataValue.y, 0);
    EXPECT_EQ(either.dataValue.x, 0);
  }
  // One step of 12 straight from the press is enough, so the slow gestures before have not spoiled
  // the next brisk one.
  Press();
  MoveTo({12, 0});
  EXPECT_EQ(right.dataValue.x, 12);
}

// A stretch is pulled by the finger, not swiped: it keeps up with it from where it went down, slowly or not.
TEST_F(DragTest, AStretchKeepsUpWithASlowFinger) {
  const struct {
    const char* name;
    Vec2 way, size;
  } cases[] = {
      {"ChangeImageSizeByMouse", {0, -5}, {100, 200}},
      {"ChangeImageSizeXByMouse", {5, 0}, {200, 100}},
      {"ChangeImageSizeXByMouseTwo", {-5, 0}, {200, 100}},
  };
  for (const auto& [name, way, size] : cases) {
    thing.SetSize(Vec2{100});
    auto& stretch = dynamic_cast<StretchDrag&>(thing.Add(name));
    stretch.Init(50, 400);
    Press();
    // Twenty steps of 5 make a pull of 100, which takes the side from 100 to 200, well within the
    // limits of 50 and 400.
    for (int step = 1; step <= 20; ++step) MoveTo(way * float(step));
    EXPECT_THAT(thing.Size(), IsAt(size.x, size.y)) << name;
    Release();
    stretch.Destroy();
    Step();
  }
}

// A touch that does nothing only rocks or leans the picture, briefly, and leaves everything else as it was.
TEST_F(DragTest, ATapThatNothingTakesRocksThePictureAndChangesNothingElse) {
  const struct {
    const char* name;
    std::function<void(Node&)> setUp;
    bool rocks;
  } cases[] = {
      {"a bare tap", [](Node&) {}, true},
      {"a button with nothing to do", [](Node& node) { node.Add<Button>(); }, true},
      {"a whole scene that pans",
       [](Node& node) {
         // Size alone sets this case apart from the bare tap: something this large is treated as a
         // scene and does not rock.
         node.SetSize({750, 900});
       },
       false},
      {"a button that takes it", [&](Node& node) { node.Add<Button>().onClick.Add(this, [] {}); }, false},
      {"a tap that blocks input",
       [&](Node& node) {
         node.Get<DragItem>()->pointerDownCB = {this, [&] { events.SetEnabled(false); }};
       },
       false},
  };
  for (const auto& [name, setUp, rocks] : cases) {
    Node& item = Node::Create("Item", &canvas);
    item.SetSize(Vec2{100});
    item.Add<Image>();
    item.anchoredPosition = {10, 20};
    item.angle = 5;
    auto& drag = item.Add<DragItem>();
    int reports = 0;
    // Both listeners feed one count, which must stay at 0, because a tap without movement is no
    // drag.
    drag.SetOnDragListener({this, [&reports] { ++reports; }});
    drag.SetOnEndDragListener({this, [&reports] { ++reports; }});
    setUp(item);
    Step();
    Press({10, 20});
    Release();
    // The rock exists only in drawAngle. It must pass one degree at some frame and be back at 0
    // within the 30 frames, while the node's own angle keeps its 5.
    float most = 0;
    for (int frame = 0; frame < 30; ++frame, Step()) most = std::max(most, std::abs(item.drawAngle));
    EXPECT_EQ(most > 1, rocks) << name;
    EXPECT_EQ(item.drawAngle, 0) << name;
    EXPECT_THAT(item.drawOffset, IsAt(0, 0)) << name;
    EXPECT_THAT(item.anchoredPosition, IsAt(10, 20)) << name;
    EXPECT_EQ(item.angle, 5) << name;
    EXPECT_EQ(reports, 0) << name;
    events.SetEnabled(true);
    item.Destroy();
    Step();
  }
}

TEST_F(DragTest, ADragThatMovesTheThingDoesNotRock) {
  thing.Add<DragItem>();
  Press();
  MoveTo({40, 0});
  // Back at its start, the finger has made no net move, but the thing did move on the way, so this
  // must not pass for a tap.
  MoveTo({0, 0});
  Release();
  for (int frame = 0; frame < 20; ++frame, Step()) EXPECT_EQ(thing.drawAngle, 0);
}

TEST_F(DragTest, ASlowSwipeLeansThePictureItsWayAndABriskOneDoesNot) {
  auto& swipe = thing.Add<DragItemX>();
  swipe.SetDistance(20);
  // Against a distance of 20, steps of 5 are too slow to count, while steps of 40 reach 80 in two
  // swipes.
  for (const float step : {5.f, 40.f}) {
    Press();
    for (float x = step; x <= 80; x += step) MoveTo({x, 0});
    Release();
    // Keeps the farthest offset with its sign, so the check below also proves the direction of the
    // lean.
    Vec2 most{0};
    for (int frame = 0; frame < 30; ++frame, Step())
      if (std::abs(thing.drawOffset.x) > std::abs(most.x)) most = thing.drawOffset;
    if (step < 20)
      EXPECT_GT(most.x, 5) << "a slow drag to the right leans right";
    else
      EXPECT_EQ(most.x, 0) << "a swipe that counts needs no sign";
    EXPECT_EQ(most.y, 0);
    EXPECT_THAT(thing.drawOffset, IsAt(0, 0));
    EXPECT_THAT(thing.anchoredPosition, IsAt(0, 0));
  }
}

TEST_F(DragTest, TheCountOfDragsLapsesASecondAfterTheFirst) {
  auto& counter = thing.Add<DragItemCount>();
  // The drags come about 0.4 seconds apart, so the fourth falls some 1.2 seconds after the first
  // and starts again at 1. Were the second measured from the latest drag, the fourth would read 4.
  for (int expected : {1, 2, 3, 1}) {
    Press();
    MoveTo({30, 0});
    Release();
    EXPECT_EQ(counter.GetCount(), expected);
    Wait(0.4f);
  }
}

TEST_F(DragTest, AStretchNeedsItsLimitsIgnoresUpwardStepsAndShrinksBack) {
  auto& stretch = thing.Add<ChangeImageSizeByMouse>();
  Press();
  // Init has not been called yet, so the pull changes nothing.
  MoveTo({0, -20});
  EXPECT_EQ(thing.Size().y, 100);
  stretch.Init(63, 160);
  // The pull of 400 stops at the upper limit of 160. The way back up is ignored, so the height
  // holds until the release, after which it returns to the original 100 and not to the lower limit
  // of 63.
  MoveTo({0, -400});
  MoveTo({0, 0});
  EXPECT_EQ(thing.Size().y, 160);
  Release();
  Wait(1);
  EXPECT_THAT(thing.Size(), IsAt(100, 100));
}

// A finger that pulls sideways drifts up a little; the sideways stretch must not ignore those steps.
TEST_F(DragTest, ASidewaysStretchCountsStepsThatDriftUp) {
  auto& stretch = thing.Add<ChangeImageSizeXByMouseTwo>();
  stretch.Init(100, 300);
  Press();
  // Both steps rise by 6 as they go left. If rising steps were dropped, as the vertical stretch
  // does, the width would stay at 100.
  MoveTo({-60, 6});
  MoveTo({-150, 12});
  Release();
  EXPECT_GT(thing.Size().x, 200);
}

TEST_F(DragTest, APathOfAnyLengthIsTravelledToItsEndAndBack) {
  // Besides a plain path there is one with a repeated point, one whose two points coincide, a
  // single point and none at all: stretches without length, where progress cannot be found by
  // dividing by it.
  const std::vector<float> paths[] = {{0, 20, 40, 60, 80, 100, 120}, {0, 50, 50, 120}, {0, 0}, {0}, {}};
  for (const auto& path : paths) {
    auto& drag = thing.Add<DragAtPath>();
    for (float x : path) {
      drag.DragPath.push_back(Node::Create("Point", &canvas));
      drag.DragPath.back()->anchoredPosition.x = x;
    }
    const float end = path.empty() ? 0 : path.back();
    Press();
    // The finger goes on to 300, far past the last point at 120, and the thing must wait at the
    // end.
    for (float x = 15; x <= 300; x += 15) MoveTo({x, 0});
    EXPECT_THAT(thing.anchoredPosition, IsAt(end, 0)) << path.size();
    // The expected tilt is half the distance travelled: 60 degrees at 120.
    EXPECT_NEAR(thing.angle, end / 2, 0.01f);
    for (float x = 285; x >= 0; x -= 15) MoveTo({x, 0});
    EXPECT_THAT(thing.anchoredPosition, IsAt(0, 0)) << path.size();
    Release();
    drag.Destroy();
  }
}

}  // namespace
