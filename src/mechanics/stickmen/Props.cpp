/*
 * Drives the props of a physics scene. Some wait for EventId_FinishDrawPath to be freed or pushed;
 * the knife is started by a call, the button by a touch, and the handle turns in every frame.
 */
#include "mechanics/stickmen/Props.h"

#include <cmath>

#include "engine/animation/Tween.h"

namespace Tolvan {

REGISTER_COMPONENT(PlatformBoxItem);
REGISTER_COMPONENT(AddForceItem);
REGISTER_COMPONENT(KnifeItem);
REGISTER_COMPONENT(BtnRed);
REGISTER_COMPONENT(AxeFollowItem);

void PlatformBoxItem::InitEvent() {
  SetBodyType(*this, BodyType::Static);
  Subscribe(EventId_FinishDrawPath, [this] { SetBodyType(*this, BodyType::Dynamic); });
}

void AddForceItem::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("force", &AddForceItem::force);
  info.Field("strength", &AddForceItem::strength);
}

void AddForceItem::InitEvent() {
  Subscribe(EventId_FinishDrawPath, [this] { StartMove(); });
}

void AddForceItem::StartMove(Vec2 impulse) {
  // The type comes first, since an impulse does not move a static body.
  SetBodyType(*this, BodyType::Dynamic);
  force = impulse;
  Push(impulse);
}

void AddForceItem::Push(Vec2 impulse) {
  auto* body = Find<RigidBody>();
  if (!body) return;
  body->gravityScale = 1;
  body->AddImpulse(impulse);
}

void KnifeItem::StartGame() {
  GetNode().SetActive(true);
  GetNode().Add<AddForceItem>().StartMove({-10, 0});
}

void BtnRed::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("knifeItem", &BtnRed::knifeItem);
}

void BtnRed::OnTriggerEnter(Collider& /*other*/) {
  // The exchange returns the old flag, so the button sinks and readies its knife once, however
  // many colliders enter.
  if (std::exchange(isTrigger, true)) return;
  Tweens::LocalMoveY(GetNode(), GetNode().LocalPosition().y - 2, 0.7f);
  if (knifeItem) knifeItem->OnReady();
}

void AxeFollowItem::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("target", &AxeFollowItem::target);
}

void AxeFollowItem::OnFrame() {
  const Vec2 up = target ? Normalized(GetNode().Position() - target->Position()) : Vec2{0};
  // The angle is 0 when the node is straight above its target and -90 when it is directly to the
  // right. Without a target the angle is left alone.
  if (up != Vec2{0}) GetNode().SetWorldAngle(Degrees(std::atan2(-up.x, up.y)));
}

}  // namespace Tolvan
