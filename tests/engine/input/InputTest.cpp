/*
 * Feeds raw touches and desktop keys into the input service and checks what a game would read from
 * it frame by frame. Changes are queued as they come in and show after the next Step, which also
 * ends the one-frame states. The desktop controls imitate a phone through the same service: a
 * shake, a tilt, a pinch and a second finger.
 */
#include "engine/input/Input.h"

#include "engine/input/DesktopControls.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using Key = DesktopControls::Key;

class InputTest : public WorldTest {
 protected:
  // The greatest rise of the acceleration's y from one frame to the next, which is what a shake is known by.
  float GreatestJolt(int frames) {
    // Starting at 0 means that falls are ignored, so a still phone gives exactly 0.
    float jolt = 0;
    while (frames-- > 0) {
      const float before = input.Acceleration().y;
      Step();
      jolt = std::max(jolt, input.Acceleration().y - before);
    }
    return jolt;
  }
  float Spread() const { return glm::distance(input.Touches().at(0).position, input.Touches().at(1).position); }

  Input& input = Service<Input>();
  DesktopControls& desktop = Service<DesktopControls>();
};

TEST_F(InputTest, ATapWithinOneFrameCountsAsBothDownAndUpForThatFrameOnly) {
  input.Press(0, {10, 20});
  input.Release(0);
  // A move after the release must not shift the tap, which stays at 10, 20.
  input.Move(0, {500, 500});
  EXPECT_FALSE(input.PointerWentDown());
  Step();
  EXPECT_TRUE(input.PointerWentDown() && input.PointerWentUp() && !input.IsPointerHeld());
  EXPECT_THAT(input.PointerPosition(), IsAt(10, 20));
  Step();
  EXPECT_FALSE(input.PointerWentDown() || input.PointerWentUp() || input.TouchCount() > 0);
}

TEST_F(InputTest, ATouchGoesThroughItsPhasesWithEachFramesMovement) {
  const auto next = [this] {
    Step();
    return input.Touches().at(0);
  };
  input.Press(7, {10, 10});
  EXPECT_EQ(next().phase, TouchPhase::Began);
  input.Move(7, {15, 10});
  input.Move(7, {15, 30});
  // Both moves fall in one frame and add up: from 10, 10 to 15, 30 is 5, 20.
  EXPECT_THAT(next().delta, IsAt(5, 20));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(next().phase, TouchPhase::Stationary);
  input.CancelAll();
  EXPECT_EQ(next().phase, TouchPhase::Ended);
  EXPECT_FALSE(input.IsPointerHeld());
}

TEST_F(InputTest, ATapOnSpaceShakesHardEnoughForAnyThresholdAndSettles) {
  desktop.KeyDown(Key::Shake);
  desktop.KeyUp(Key::Shake);
  EXPECT_GT(GreatestJolt(30), 1);
  EXPECT_EQ(input.Acceleration().y, -1);

  // While someone is typing, the same key must not shake the phone.
  input.typist = this;
  desktop.KeyDown(Key::Shake);
  EXPECT_EQ(GreatestJolt(30), 0);
}

TEST_F(InputTest, AnArrowKeyTurnsThePhoneUpsideDownAndBackWithoutShakingIt) {
  desktop.KeyDown(Key::TiltRight);
  Step(20);
  // The tilt goes on while the gyroscope is off, but reads as 0. Once switched on, it shows the
  // angle reached so far without another step.
  EXPECT_EQ(input.Attitude().y, 0) << "the gyroscope is still off";
  input.gyroscopeEnabled = true;
  EXPECT_GT(input.Attitude().y, 0.4f);
  EXPECT_GT(input.RotationRate().y, 3);
  // Acceleration's y goes from -1 to 1 in this turn, spread so thinly over the frames that no
  // single rise looks like a shake.
  EXPECT_LT(GreatestJolt(60), 0.1f);
  EXPECT_NEAR(input.Attitude().y, 1, 1e-3);
  EXPECT_NEAR(input.Acceleration().y, 1, 1e-3);

  desktop.KeyUp(Key::TiltRight);
  Step(62);
  EXPECT_EQ(input.Attitude().y, 0);
  EXPECT_EQ(input.RotationRate().y, 0);
}

TEST_F(InputTest, TheWheelPinchesWithoutPressingAnything) {
  desktop.Wheel(2);
  Step();
  const float first = Spread();
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Began);
  // The two pinching touches exist in Touches, yet they must not count as a press, or turning the
  // wheel would click what lies beneath.
  EXPECT_FALSE(input.PointerWentDown());
  EXPECT_THAT(input.FingerChanges(), testing::IsEmpty());
  Step(10);
  EXPECT_GT(Spread(), first);
  Wait(1);
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, ThePinKeyKeepsOneFingerDownWhileTheMouseIsAnother) {
  desktop.KeyDown(Key::Pin);
  desktop.MouseDown({100, 100});
  desktop.MouseUp({100, 100});
  desktop.MouseMove({300, 100});
  desktop.MouseDown({300, 100});
  desktop.MouseMove({400, 100});
  Step();
  // The first click leaves a finger at x = 100 when the mouse button goes up, because the pin key
  // is held. The mouse is the second finger, at 400.
  EXPECT_EQ(Spread(), 300);

  desktop.MouseUp({400, 100});
  // Two steps, as a lifted finger is still listed as ended during the first.
  Step(2);
  EXPECT_EQ(input.TouchCount(), 1);
  desktop.KeyUp(Key::Pin);
  Step();
  EXPECT_FALSE(input.IsPointerHeld());
}

}  // namespace
}  // namespace Engine
