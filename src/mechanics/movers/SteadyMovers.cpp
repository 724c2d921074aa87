/*
 * Moves or turns nodes at a constant rate, without easing or an end of its own. Some take a fixed
 * step per frame, others scale theirs by the frame time, and BlockItem moves only when called.
 */
#include "mechanics/movers/SteadyMovers.h"

namespace Tolvan {

REGISTER_COMPONENT(ObjMove);
REGISTER_COMPONENT(BulletMove);
REGISTER_COMPONENT(AutoRocate);
REGISTER_COMPONENT(AutoRocate1);
REGISTER_COMPONENT(BlockItem);
REGISTER_COMPONENT(ReflectMove);

void ObjMove::OnFrame() {
  constexpr float kRise = 3, kTop = 500, kBottom = -400;
  float& y = GetNode().anchoredPosition.y;
  // Wraps as soon as the next step would reach the top: from 497 the node goes to -400 and is
  // never placed at 500.
  y = y + kRise >= kTop ? kBottom : y + kRise;
}

void BulletMove::OnFrame() {
  constexpr float kFall = 10;
  GetNode().anchoredPosition.y -= kFall;
}

void AutoRocate::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("isStart", &AutoRocate::isStart);
}

void AutoRocate::OnFrame() {
  constexpr float kDegreesPerSecond = 20;
  if (isStart) GetNode().angle = WrapAngle(GetNode().angle - kDegreesPerSecond * kFrameTime);
}

void AutoRocate1::OnFrame() {
  constexpr float kDegreesPerSecond = 20;
  GetNode().angle = WrapAngle(GetNode().angle + kDegreesPerSecond * kFrameTime);
}

// Drops by one cell of 72 units per call, so the caller sets the pace.
void BlockItem::AutoMove() {
  constexpr float kCell = 72;
  GetNode().anchoredPosition.y -= kCell;
}

void ReflectMove::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("moveSpeed", &ReflectMove::moveSpeed);
}

// Normalized, so that `moveSpeed` alone decides how fast the node travels.
Vec2 ReflectMove::GetRandomRotation() { return Normalized({Random::Float(-1, 1), Random::Float(-1, 1)}); }

void ReflectMove::OnFrame() { GetNode().SetPosition(GetNode().Position() + direction * moveSpeed * kFrameTime); }

// Turns back on entering a wall, not while touching it, so the direction does not flip again in
// every frame of the same contact. Other tags are passed through.
void ReflectMove::OnTriggerEnter(Collider& other) {
  const std::string& tag = other.GetNode().tag;
  if (tag == "wall") direction.x = -direction.x;
  if (tag == "topwall") direction.y = -direction.y;
}

}  // namespace Tolvan
