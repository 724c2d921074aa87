/*
 * Drag variants that limit where the node goes or change what a release does. Those bound to one
 * axis override Follow and pass their bounds to FollowOnAxis, while DragItem keeps handling
 * presses and taps. MyDragItem and DragItem1 replace the release instead, and start the slide home
 * before they report it.
 */
#include "mechanics/drag/FollowDrags.h"

#include <algorithm>
#include <limits>

namespace Tolvan {
namespace {

constexpr int kX = 0, kY = 1;
constexpr float kUnbounded = std::numeric_limits<float>::max();

void FollowOnAxis(Node& node, int axis, Vec2 finger, float min = -kUnbounded, float max = kUnbounded) {
  // Crossed bounds leave the node where it is, since std::clamp requires min to be no greater than
  // max.
  if (min > max) return;
  Vec2 position = node.Position();
  position[axis] = std::clamp(finger[axis], min, max);
  node.SetPosition(position);
}

}  // namespace

REGISTER_COMPONENT(MyDragItem);
REGISTER_COMPONENT(DragItemPosX);
REGISTER_COMPONENT(DragItemPosXNotBack);
REGISTER_COMPONENT(DragItemY);
REGISTER_COMPONENT(DragItemPosYNotBack);
REGISTER_COMPONENT(DragItemToPositionByX);
REGISTER_COMPONENT(DragItemPosXDontBack);
REGISTER_COMPONENT(DragItemToPos);
REGISTER_COMPONENT(DragItemPosXY);
REGISTER_COMPONENT(DragItem1);

void MyDragItem::OnEndDrag(const PointerEvent& event) {
  ResetPosition();
  // The slide home takes 0.2 seconds, so the wander resumes just after it and the two do not move
  // the node at once.
  CallLater(&DragItem::PlayAnimation, 0.21f);
  onEndDragCB(event);
}

void DragItemPosX::Follow(Vec2 finger) { FollowOnAxis(GetNode(), kX, finger); }

void DragItemPosXNotBack::Follow(Vec2 finger) { FollowOnAxis(GetNode(), kX, finger); }

void DragItemY::Follow(Vec2 finger) { FollowOnAxis(GetNode(), kY, finger); }

void DragItemPosYNotBack::Pressed(const PointerEvent& event) {
  // The height at the press becomes the floor: pressed at 2, the node stays at 2 for a finger at
  // -1. It is read before the base runs the press handler, so a move made there does not shift it.
  minY = GetNode().Position().y;
  DragItem::Pressed(event);
}

void DragItemPosYNotBack::Follow(Vec2 finger) { FollowOnAxis(GetNode(), kY, finger, minY, 100); }

void DragItemToPositionByX::Describe(ClassInfo& info) {
  DragItem::Describe(info);
  info.Field("clampminX", &DragItemToPositionByX::clampminX);
  info.Field("clampmaxX", &DragItemToPositionByX::clampmaxX);
  info.Field("IsClamp", &DragItemToPositionByX::IsClamp);
}

void DragItemToPositionByX::SetClamp(bool val, float min, float max) {
  IsClamp = val;
  clampminX = min;
  clampmaxX = max;
}

void DragItemToPositionByX::Follow(Vec2 finger) {
  FollowOnAxis(GetNode(), kX, finger, IsClamp ? clampminX : -kUnbounded, IsClamp ? clampmaxX : kUnbounded);
}

bool DragItemPosXDontBack::Condition::operator()() const {
  bool holds = false;
  // The callback answers by writing to the reference; if it writes nothing, the node does not
  // move.
  ask_(holds);
  return holds;
}

void DragItemPosXDontBack::SetCondition(Condition antion, float min, float max) {
  condition = std::move(antion);
  minx = min;
  maxx = max;
}

void DragItemPosXDontBack::Follow(Vec2 finger) {
  // Zero in either bound means no bounds at all: 0 and 5 leave the node free, 1 and 5 confine it.
  const bool bounded = minx != 0 && maxx != 0;
  if (condition()) FollowOnAxis(GetNode(), kX, finger, bounded ? minx : -kUnbounded, bounded ? maxx : kUnbounded);
}

void DragItemToPos::Describe(ClassInfo& info) {
  DragItem::Describe(info);
  info.Field("pos", &DragItemToPos::pos);
}

void DragItemToPos::Follow(Vec2 finger) {
  constexpr float kRadius = 228;
  Node& node = GetNode();
  // The node goes to the finger first, because the check below measures its anchored position,
  // while the finger is given as a world point.
  node.SetPosition(finger);
  if (glm::distance(pos, node.anchoredPosition) >= kRadius)
    node.anchoredPosition = pos + kRadius * Normalized(node.LocalPosition() - pos);
}

void DragItemPosXY::Follow(Vec2 finger) {
  constexpr float kLeft = -0.3f, kRight = 1.76f, kFloor = -0.85f, kHeight = 1.2f, kSlope = 0.53f;
  // The height follows from the sideways pull alone: a finger 1 unit left of `orgPos` lifts the
  // node by 0.53, the lift ends at 1.2 after about 2.26 units, and to the right there is none.
  const float climb = std::clamp((orgPos.x - finger.x) * kSlope, 0.f, kHeight);
  GetNode().SetPosition({std::clamp(finger.x, kLeft, kRight), kFloor + climb});
}

void DragItem1::OnDrag(const PointerEvent& event) {
  tarPos = event.WorldPosition();
  GetNode().SetPosition(tarPos);
  onDragCB(event);
}

void DragItem1::OnEndDrag(const PointerEvent& event) {
  // Slides home whatever `returnBackAuto` says, so the handler cannot prevent it through that
  // flag.
  SlideHome(GetNode(), orgPos);
  onEndDragCB(event);
}

}  // namespace Tolvan
