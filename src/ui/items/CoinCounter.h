#pragma once

#include "core/Prelude.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Canvas;
class Label;
}  // namespace Engine

namespace Tolvan {

// The coin balance as the top bar shows it. While it counts it rises above any popup, so that a reward is seen to
// arrive.
class CoinCounter final : public Component {
 public:
  // Until the first flying coin lands.
  static constexpr float kFlightSeconds = 0.5f;

  void Show(int balance);
  // Rolls the number to `balance`, with the change beneath it.
  void CountTo(int balance, int change, float delay = 0);
  // A handful of coins, from a place in the world.
  void FlyIn(Vec2 from);

 private:
  void OnCreate() override;
  void ShowChange(int change);

  Ref<Label> balanceLabel, changeLabel;
  Ref<Canvas> lift;
  Tween roll;
  int shown = 0;
};

}  // namespace Tolvan
