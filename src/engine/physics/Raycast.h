#pragma once

#include <optional>
#include <string_view>

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

// The first collider, solid or trigger, on the way between two world points; one that holds `from` is hit there. With
// a layer, only colliders whose node is on it count.
std::optional<RaycastHit> Raycast(Vec2 from, Vec2 to, std::string_view layer = {});

}  // namespace Engine
