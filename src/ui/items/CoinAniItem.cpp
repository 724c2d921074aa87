/*
 * Sends coins to a target one by one and hides them when the last lands. The second class plays a
 * burst clip first and starts the same flight after a delay.
 */
#include "ui/items/CoinAniItem.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"

namespace Tolvan {
namespace {

constexpr float kBurstSeconds = 0.7f, kFlightSeconds = 0.3f, kSecondsBetweenCoins = 0.05f;

void PutBack(const std::vector<Ref<Node>>& coins, bool shown) {
  for (Node& coin : coins) {
    Tweens::Kill(coin);
    coin.SetLocalPosition(Vec2(0));
    coin.SetActive(shown);
  }
}

}  // namespace

REGISTER_COMPONENT(CoinAniItem);
REGISTER_COMPONENT(CoinAniItem2);

void CoinAniItem::OnCreate() {
  for (const Image* image : GetNode().GetInChildren<Image>()) childs.emplace_back(image->GetNode());
}

void CoinAniItem::StartAni(Vec2 target) {
  count = 0;
  for (Node& coin : childs) {
    Tweens::Kill(coin);  // A flight that is still under way would be counted twice.
    Tweens::Move(coin, target, kFlightSeconds)
        .Delay(count++ * kSecondsBetweenCoins)
        .OnComplete({this, &CoinAniItem::OnAniCheck});
  }
}

void CoinAniItem::OnAniCheck() {
  if (--count <= 0) PutBack(childs, false);
}

void CoinAniItem2::StartAni(Vec2 target) {
  GetNode().SetActive(true);
  PutBack(childs, true);
  Require<ClipAnimation>().Play();
  targetPos = target;
  // A restart during the burst would otherwise launch the flight twice.
  CancelCalls(&CoinAniItem2::PlayAniDelay);
  CallLater(&CoinAniItem2::PlayAniDelay, kBurstSeconds);
}

}  // namespace Tolvan
