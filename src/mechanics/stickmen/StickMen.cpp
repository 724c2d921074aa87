/*
 * Plays out how the figures of a physics scene come to their end. OnDead shows a looping skeleton
 * for a second and then leads to OnExplosion, which contacts and traps may also call directly;
 * that swaps the body for flying pieces and schedules the loss. The flags isDead and isExplosion
 * let each stage run once. Each derived InitEvent runs its base first, because that finds the
 * nodes the rest relies on, and then adds its own behaviour.
 */
#include "mechanics/stickmen/StickMen.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/render/LineRenderer.h"
#include "mechanics/stickmen/Props.h"
#include "mechanics/stickmen/Traps.h"

namespace Tolvan {
namespace {

constexpr float kSidewaysImpulse = 3.75f;
// Pieces get from 0 up to this, so none is pushed downward, while the sideways push goes either
// way.
constexpr float kUpwardImpulse = 12;

bool IsDrawnLine(const Node& node) { return node.Get<LineRenderer>(); }

}  // namespace

REGISTER_COMPONENT(StickManItem);
REGISTER_COMPONENT(BadStickManItem);
REGISTER_COMPONENT(KnifeStickManItem);
REGISTER_COMPONENT(ProtectStickManItem);
REGISTER_COMPONENT(LightingStickManItem);

void StickManItem::InitEvent() {
  explosionObj = Require("Explosion");
  bodyObj = Require("Body");
  for (RigidBody* piece : explosionObj->GetInChildren<RigidBody>()) rig2ds.emplace_back(piece);
  skeletonFire = Require<SkeletonView>("Body/BonesFire");
  skeletonExplosion = Require<SkeletonView>("BonesExplosion");
  skeletonFire->GetNode().SetActive(false);
  skeletonExplosion->GetNode().SetActive(false);
}

void StickManItem::OnDead() {
  // Repeated contacts during the second of distress must not schedule another explosion.
  if (std::exchange(isDead, true)) return;
  skeletonFire->GetNode().SetActive(true);
  skeletonFire->Play("animation", true);
  CallLater(&StickManItem::OnExplosion, 1);
}

void StickManItem::OnExplosion() {
  // A figure may be blown up while the call from OnDead is still pending. That later call ends
  // here, so the pieces are pushed once and this method reports one loss.
  if (std::exchange(isExplosion, true)) return;
  bodyObj->SetActive(false);
  // The pieces are made active before the loop below pushes them.
  explosionObj->SetActive(true);
  skeletonExplosion->GetNode().SetActive(true);
  skeletonExplosion->Play("animation");
  for (const Ref<RigidBody>& piece : rig2ds) {
    const float sideways = Random::Float(-kSidewaysImpulse, kSidewaysImpulse);
    if (piece) piece->AddImpulse({sideways, Random::Float(0, kUpwardImpulse)});
  }
  ReportLoss();
  if (auto* body = Find<RigidBody>()) {
    // Nothing brakes a kinematic body, so the speed of the blow would carry the remains away.
    body->type = BodyType::Kinematic;
    body->velocity = {0, 0};
    body->angularVelocity = 0;
  }
  // With its box off, the emptied figure no longer blocks anything or sets off contacts through
  // it.
  if (auto* box = Find<BoxCollider>()) box->SetEnabled(false);
}

void BadStickManItem::InitEvent() {
  StickManItem::InitEvent();
  handObj = Require("Body/Hand");
  Subscribe(EventId_FinishDrawPath, [this] { Tweens::Rotate(handObj, -25, 0.5f); });
}

void BadStickManItem::OnCollisionEnter(const Collision& other) {
  if (!IsDrawnLine(other.node)) return;
  handObj->SetActive(false);
  // This skips the second of distress that OnDead would give.
  OnExplosion();
}

void KnifeStickManItem::Describe(ClassInfo& info) {
  StickManItem::Describe(info);
  info.Field("knifeItem", &KnifeStickManItem::knifeItem);
}

void KnifeStickManItem::InitEvent() {
  StickManItem::InitEvent();
  // This needs bodyObj, which the base InitEvent has just found.
  ShowPose("Sprite");
  if (knifeItem) knifeItem->GetNode().SetActive(false);
  Subscribe(EventId_FinishDrawPath, [this] { RunRoutine(Throw()); });
}

void KnifeStickManItem::ShowPose(std::string_view pose) {
  // Exactly one of the three is left active, provided the pose is one of these names.
  for (std::string_view name : {"Sprite", "Sprite2", "Sprite3"}) bodyObj->Require(name).SetActive(name == pose);
}

Routine KnifeStickManItem::Throw() {
  co_await Seconds(0.3f);
  ShowPose("Sprite2");
  co_await Seconds(0.2f);
  ShowPose("Sprite3");
  // The throw comes 0.3 + 0.2 = 0.5 seconds after the event.
  if (knifeItem) knifeItem->StartGame();
}

void ProtectStickManItem::Describe(ClassInfo& info) {
  StickManItem::Describe(info);
  info.Field("canBeHitWithLine", &ProtectStickManItem::canBeHitWithLine);
}

void ProtectStickManItem::InitEvent() {
  StickManItem::InitEvent();
  SetBodyType(*this, BodyType::Static);
  Subscribe(EventId_FinishDrawPath, [this] {
    // Until this is set, OnCollisionEnter ignores whatever touches the figure.
    isReady = true;
    SetBodyType(*this, BodyType::Dynamic);
  });
}

void ProtectStickManItem::OnCollisionEnter(const Collision& other) {
  const Node& node = other.node;
  if (isReady && ((canBeHitWithLine && IsDrawnLine(node)) || node.Get<StickManItem>() || node.Get<BaseTrapItem>()))
    OnDead();
}

void LightingStickManItem::InitEvent() {
  ProtectStickManItem::InitEvent();
  lightingObj = Require("LightBody");
  lightingObj->SetActive(false);
}

void LightingStickManItem::OnCollisionEnter(const Collision& other) {
  // Lightning strikes him by itself, whichever of the two hears of the contact first.
  if (!other.node.Get<TrapLighting>()) ProtectStickManItem::OnCollisionEnter(other);
}

void LightingStickManItem::OnLighting() {
  // The flag is shared with OnDead, so a figure already in distress is not struck, and a struck
  // one does not start to burn.
  if (std::exchange(isDead, true)) return;
  bodyObj->SetActive(false);
  lightingObj->SetActive(true);
  PlayLightAni();
  ReportLoss();
}

void LightingStickManItem::PlayLightAni() {
  if (auto* clip = lightingObj->Get<ClipAnimation>()) clip->Play();
}

void LightingStickManItem::OnExplosion() {
  ProtectStickManItem::OnExplosion();
  // An explosion can come without OnDead, so the flag is set here too; otherwise lightning could
  // still show the struck pose and report a second loss.
  isDead = true;
}

}  // namespace Tolvan
