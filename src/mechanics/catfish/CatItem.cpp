/*
 * Plays a cat's animations and feeds it the fish that touch its trigger. A contact reports the
 * fish, halts it, sends it to the mouth and, a second later, puts the cat in its winning state.
 */
#include "mechanics/catfish/CatItem.h"

#include "mechanics/catfish/FishItem.h"

namespace Tolvan {
namespace {

constexpr float kStepTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(CatItem);

void CatItem::InitEvent() {
  skeleton = Require<SkeletonView>("Cat");
  mouthObj = Require("Mouth");
}

void CatItem::SetCatState(CatState value) {
  state = value;
  switch (state) {
    case CatState::Idle:
      skeleton->Play("idle");
      skeleton->Queue("open1", false, kStepTime);
      skeleton->Queue("open2", true, kStepTime);
      break;
    case CatState::Win:
      skeleton->Play("win1");
      skeleton->Queue("win2", true, kStepTime);
      break;
    case CatState::Fail:
      skeleton->Play("fail1");
      skeleton->Queue("fail2", true, kStepTime);
      break;
  }
}

void CatItem::OnTriggerEnter(Collider& other) {
  auto* fish = other.Find<FishItem>();
  if (!fish) return;
  onEatFish();
  // Halting comes first: it cancels a pending fall and clears speed and gravity, which would
  // otherwise work against the slide to the mouth.
  fish->OnStopMove();
  fish->OnEat(mouthObj->Position());
  CallLater(&CatItem::OnDelayEat, 1);
}

}  // namespace Tolvan
