/*
 * Places the node by its target every frame, with or without an offset, and in one case copies the
 * scale too. A null or vanished target leaves the node where it is.
 */
#include "mechanics/movers/Followers.h"

namespace Tolvan {

REGISTER_COMPONENT(UIFollow);
REGISTER_COMPONENT(UIFollowTwo);
REGISTER_COMPONENT(UIFollowMove);

void Follower::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("target", &Follower::target);
  info.Field("offset", &Follower::offset);
}

void Follower::SetTarget(Ref<Node> tar) {
  target = std::move(tar);
  // Letting go keeps the old offset.
  if (target) offset = GetNode().Position() - target->Position();
}

void Follower::OnFrame() {
  if (target) GetNode().SetPosition(target->Position() + offset);
}

void UIFollow::OnFrame() {
  if (target) GetNode().SetPosition(target->Position());
}

void UIFollowMove::OnFrame() {
  Follower::OnFrame();
  // The offset is not scaled, so the gap stays the same while the target grows.
  if (target) GetNode().scale = target->scale;
}

}  // namespace Tolvan
