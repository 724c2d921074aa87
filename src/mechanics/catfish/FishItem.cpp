#include "mechanics/catfish/FishItem.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "mechanics/strokes/DrawLine.h"

namespace Tolvan {
namespace {

constexpr float kLostBelow = -1000;

}  // namespace

REGISTER_COMPONENT(FishItem);

void FishItem::Describe(ClassInfo& info) {
  AComponent::Describe(info);
  info.Field("gravityScale", &FishItem::gravityScale);
  info.Field("mass", &FishItem::mass);
}

void FishItem::InitEvent() {
  rig2D = Require<RigidBody>();
  rig2D->gravityScale = 0;
  rig2D->material = Require<CapsuleCollider>().material = Assets::Load<PhysicsMaterial>(DrawLine::kMaterial);
}

void FishItem::StartMove(Vec2 pos) {
  OnStopMove();
  rig2D->simulated = true;
  orgPos = pos;
  GetNode().SetPosition(pos);
  GetNode().angle = 0;
  GetNode().scale = Vec2(1);
  CallLater(&FishItem::DelayMove, 0.5f);
}

void FishItem::DelayMove() {
  GetNode().SetActive(true);
  rig2D->gravityScale = gravityScale;
  rig2D->mass = mass;
  isMoving = true;
}

void FishItem::OnFrame() {
  if (!isMoving) return;
  // Nothing stirs a fish that has come to rest: fish pass through each other, and a line stays where it was drawn. So
  // it lies there for good, out of the simulation, which would otherwise keep its contacts with every box around it.
  if (rig2D->IsSleeping()) {
    isMoving = false;
    rig2D->simulated = false;
    return;
  }
  if (GetNode().anchoredPosition.y > kLostBelow) return;
  OnStopMove();
  GetNode().SetActive(false);
  onDrop();
  // Out of sight for good: a toy that is played for long would otherwise keep every fish that it ever lost.
  GetNode().Destroy();
}

void FishItem::OnStopMove() {
  CancelCalls(&FishItem::DelayMove);
  isMoving = false;
  rig2D->gravityScale = 0;
  rig2D->velocity = {0, 0};
  rig2D->angularVelocity = 0;
}

void FishItem::OnEat(Vec2 pos) {
  Tweens::Move(GetNode(), pos, 0.3f);
  Tweens::Scale(GetNode(), 0.f, 0.4f).OnComplete({this, [this] { GetNode().Destroy(); }});
}

}  // namespace Tolvan
