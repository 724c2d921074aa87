/*
 * Shows the coin balance and animates its changes. CountTo rolls the number, shows the change and
 * raises the lift canvas for a while; FlyIn sends the coins but leaves that canvas alone.
 */
#include "ui/items/CoinCounter.h"

#include <cmath>

#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Tolvan {
namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kLiftSeconds = 1.3f;
constexpr int kFlyingCoins = 8;
constexpr float kSecondsBetweenTakeOffs = 0.05f;
// In world units.
constexpr float kScatter = 0.45f;
constexpr Color kGain = Color::Rgb(0x1fb8a6), kLoss = Color::Rgb(0xff6b5e);

}  // namespace

REGISTER_COMPONENT(CoinCounter);

void CoinCounter::OnCreate() {
  balanceLabel = Require<Label>("Lift/Coins/Label");
  changeLabel = Require<Label>("Lift/Change");
  lift = Require<Canvas>("Lift");
  lift->SetEnabled(false);
}

void CoinCounter::Show(int balance) {
  shown = balance;
  balanceLabel->SetText(std::to_string(balance));
}

void CoinCounter::CountTo(int balance, int change, float delay) {
  // The earlier roll and its pending calls go first, or the old call would lower the canvas in the
  // middle of the new count.
  roll.Kill();
  CancelCalls();
  lift->SetEnabled(change != 0);
  if (change == 0) return Show(balance);

  // Starts from the number on screen, which Show updates at each step, so an interrupted roll goes
  // on without a jump. From 100 to 120, a share of 0.25 shows 105.
  const auto showShare = [this, from = shown, balance](double share) {
    Show(static_cast<int>(std::lround(std::lerp(from, balance, share))));
  };
  roll = Tweens::Value(*this, 0, 1, kRollSeconds, showShare).Delay(delay);
  CallLater([this, change] { ShowChange(change); }, delay);
  CallLater([this] { lift->SetEnabled(false); }, delay + kLiftSeconds);
}

void CoinCounter::ShowChange(int change) {
  changeLabel->SetText(fmt::format("{:+}", change));
  changeLabel->color = change > 0 ? kGain : kLoss;
  Require<ClipAnimation>("Lift").Play();
}

void CoinCounter::FlyIn(Vec2 from) {
  const Node& model = Require("Lift/FlyingCoin");
  const Vec2 to = Require("Lift/Coins/Icon").Position();
  for (int i = 0; i < kFlyingCoins; ++i) {
    Node& coin = model.Duplicate(model.Parent());
    coin.SetActive(true);
    // Eight coins stand 45 degrees apart on a circle around the start. The last leaves after 0.35
    // seconds and lands at 0.85.
    coin.SetPosition(from + Rotated({kScatter, 0}, 360.f * i / kFlyingCoins));
    Tweens::Move(coin, to, kFlightSeconds)
        .Ease(Ease::InBack)
        .Delay(i * kSecondsBetweenTakeOffs)
        .OnComplete({&coin, &Node::Destroy});
  }
}

}  // namespace Tolvan
