/*
 * Feeds made-up acceleration, rotation and finger positions to the sensor components and checks
 * the counts, rates and scales they work out. Each reading is judged against an earlier one or a
 * limit, so the order of the inputs matters.
 */
#include "mechanics/sensors/GyroController.h"
#include "mechanics/sensors/Pinch.h"
#include "mechanics/sensors/ShakeItem.h"
#include "mechanics/sensors/ShakePhone.h"
#include "support/MechanicTest.h"

using namespace Tolvan;

namespace {

using SensorTest = MechanicTest;

TEST_F(SensorTest, OnlyTheFirstSharpShakeFires) {
  int shakes = 0;
  thing.Add<ShakePhone>().SetAction(Count(shakes), 0.5f);
  // With a threshold of 0.5, the rise of 0.4 to -0.6 is too small and the drop to -2 does not
  // count. The rise of 2 to 0 fires, and the next rise of 1 comes too late.
  for (auto [y, expected] : {std::pair{-1.f, 0}, {-0.6f, 0}, {-2.f, 0}, {0.f, 1}, {1.f, 1}}) {
    input.SetAcceleration({0, y, 0});
    Step();
    EXPECT_EQ(shakes, expected) << y;
  }
}

TEST_F(SensorTest, SwingsCountByTurnsWithinTheFirstSecond) {
  auto& item = thing.Add<ShakeItem>();
  Press();
  // The finger turns at -30, 40 and 0. Passing 20 on the way up is no turn.
  for (float y : {-30.f, 20.f, 40.f, 0.f, 20.f}) MoveTo({0, y});
  EXPECT_EQ(item.GetShakeCount(), 3);
  Wait(1);
  EXPECT_EQ(item.GetShakeCount(), 0);
}

TEST_F(SensorTest, TheGyroscopeIsSwitchedOnAndItsRatesAreLimited) {
  auto& gyro = thing.Add<GyroController>();
  input.SetRotationRate({-9, 1, 0});
  Step();
  gyro.RotateInfo();
  EXPECT_EQ(gyro.GetVecRotateRate(), -kPi);
  EXPECT_EQ(gyro.GetHoriRotateRate(), 1);
}

TEST_F(SensorTest, APinchUnderWayIsMeasuredFromWhereItIsFound) {
  Press({-150, 0}, 1);
  Press({150, 0});
  thing.scale = Vec2{0.5f};
  thing.Add<ScaleByTwoFinger>().SetTarget(thing);
  Step();
  // The distance falls from 300 to 240, a fifth, and the scale drops by 0.2 from the 0.5 it was
  // found at. When the fingers meet it stops at 0.1.
  MoveTo({90, 0});
  EXPECT_THAT(thing.scale, IsAt(0.3f, 0.3f));
  MoveTo({-150, 0});
  EXPECT_THAT(thing.scale, IsAt(0.1f, 0.1f));
}

TEST_F(SensorTest, AScalerWaitsForTheFingersToPartAndKeepsTheirMiddleInPlace) {
  auto& scaler = thing.Add<ScalerByTwoFinger>();
  scaler.SetTarget(thing);
  scaler.SetRange(0.3f, 1);
  // Both fingers start on one spot, which gives no distance to measure from, so 200 becomes the
  // base and 100 halves the scale. The middle was at 100 and stays there: 50 + 100 × 0.5 = 100.
  Press({0, 0}, 1);
  Press();
  MoveTo({200, 0});
  MoveTo({100, 0});
  EXPECT_THAT(thing.scale, IsAt(0.5f, 0.5f));
  EXPECT_THAT(thing.anchoredPosition, IsAt(50, 0));
}

}  // namespace
