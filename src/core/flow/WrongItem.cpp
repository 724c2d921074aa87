/*
 * Shows the cross in two ways: plainly, or popped up with a callback at 0.25 seconds and a fade
 * from 0.6 to 0.8 that ends by hiding the node.
 */
#include "core/flow/WrongItem.h"

#include "core/Utils.h"
#include "core/audio/AudioConfig.h"
#include "engine/animation/Tween.h"

namespace Tolvan {
namespace {

constexpr float kPopTime = 0.1f;
constexpr float kCallbackDelay = 0.25f;
constexpr float kFadeDelay = 0.6f;
constexpr float kFadeTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(WrongItem);

void WrongItem::OnShow() {
  // An earlier showing must not fade this one, so its pending call and tweens go first. Appear
  // comes last and overrides the state they leave.
  CancelCalls(&WrongItem::FadeAway);
  Tweens::Kill(GetNode(), true);
  Appear();
}

void WrongItem::OnShow(Callback<> callback) {
  OnShow();
  CallBackAfter(kCallbackDelay, std::move(callback));
  CallLater(&WrongItem::FadeAway, kFadeDelay);
  // Has to follow OnShow, where Appear sets the scale to 1; the pop grows from 0.
  GetNode().scale = Vec2(0);
  Tweens::Scale(GetNode(), 1.f, kPopTime).Ease(Ease::OutBack);
  Utils::PlayAudio(AudioConfig::Wrong);
}

void WrongItem::FadeAway() {
  Tweens::Fade(GetNode(), 0, kFadeTime).OnComplete({this, [this] { GetNode().SetActive(false); }});
}

}  // namespace Tolvan
