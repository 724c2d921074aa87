#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// The base of the components that keep their node with another, for as long as that exists.
class Follower : public Component {
 public:
  static void Describe(ClassInfo& info);

  Ref<Node> target;
  // From the target to this node, in world units.
  Vec2 offset{0};

  // Also measures `offset`. Null lets go.
  void SetTarget(Ref<Node> tar);

 protected:
  void OnFrame() override;
};

// Sits exactly on its target.
class UIFollow final : public Follower {
  void OnFrame() override;
};

// Keeps its distance.
class UIFollowTwo final : public Follower {};

// Keeps its distance and copies the target's scale.
class UIFollowMove final : public Follower {
  void OnFrame() override;
};

}  // namespace Tolvan
