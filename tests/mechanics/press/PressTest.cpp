/*
 * Drives hold, press and switch buttons with simulated fingers and passing time, and counts what
 * their callbacks report. Most cases are about when a callback must stay silent: after a hold
 * broken off early, after a release, or on a button that does not click.
 */
#include "mechanics/press/ClickForActiveItem.h"
#include "mechanics/press/PressDragButtons.h"
#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

using PressTest = MechanicTest;

TEST_F(PressTest, AHoldFiresOnceAndOnlyThenReportsItsRelease) {
  int plain = 0, releases = 0;
  std::string held;
  auto& button = thing.Add<LongPressButton>();
  button.SetClickCallback(
      this, [&](Node& node) { held += node.name; }, thing);
  button.SetClickCallback(Count(plain));
  button.SetPinterUpCb(Count(releases));

  // The finger is down for 2.5 seconds in all, but it moves off after half a second, and that
  // calls the hold off.
  Press();
  Wait(0.5f);
  MoveTo({200, 0});
  Wait(2);
  Release();
  EXPECT_EQ(held, "");
  EXPECT_EQ(releases, 0);

  Press();
  Wait(3);
  MoveTo({200, 0});
  Release();
  // The name is appended at each call, so a single "Thing" also proves that the hold fired once.
  EXPECT_EQ(held, "Thing");
  EXPECT_EQ(plain, 0);
  EXPECT_EQ(releases, 1);
}

TEST_F(PressTest, TheHeldActionRepeatsUntilReleaseOrABlockOrHiding) {
  int frames = 0;
  auto& button = thing.Add<LongPressButton1>();
  button.SetpPressTime(0.5f);
  button.SetLongPressAction(Count(frames));
  const std::function<void()> endings[] = {[] {}, [&] { events.SetEnabled(false); }, [&] { thing.SetActive(false); }};
  for (const auto& end : endings) {
    frames = 0;
    Press();
    Wait(1);
    end();
    Release();
    events.SetEnabled(true);
    thing.SetActive(true);
    Wait(1);
    // The action starts after 0.5 of the 1 second held and runs once a frame, which gives about 30
    // calls. The last wait would add more if an ending failed to stop it.
    EXPECT_NEAR(frames, 30, 1);
  }
}

TEST_F(PressTest, APressButtonReportsTheFingerAndNeverClicks) {
  int clicks = 0;
  Vec2 finger{0};
  auto& button = thing.Add<PressBtnThree>();
  button.onClick.Add(Count(clicks));
  button.SetOnDragCb({this, [&](Vec2 at, Vec2) { finger = at; }});
  Press();
  Release();
  Press();
  // This many canvas units are one world unit, so the finger is reported at (1, 0).
  MoveTo({kCanvasUnitsPerWorldUnit, 0});
  EXPECT_THAT(finger, IsAt(1, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(PressTest, ASwitchFlipsTheNodesThatAreLeft) {
  Node &off = Node::Create("Off"), &gone = Node::Create("Gone");
  off.SetActive(false);
  auto& button = thing.Add<AButton>();
  thing.Add<ClickForActiveItem>().list = {gone, off};
  // The list still refers to the destroyed node, which has to be passed over to reach the one
  // behind it.
  gone.Destroy();
  button.onClick();
  EXPECT_TRUE(off.IsActive());
}

}  // namespace
