/*
 * Tests the segment in world space against the convex pieces of each collider in play and keeps
 * the nearest touch.
 */
#include "engine/physics/Raycast.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace Engine {

std::optional<RaycastHit> Raycast(Vec2 from, Vec2 to, std::string_view layer) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Service<PhysicsWorld>().CollidersInPlay()) {
    if (!layer.empty() && collider->GetNode().layer != layer) continue;
    std::vector<Convex> pieces;
    collider->AppendPieces(collider->GetNode().WorldTransform(), pieces);
    for (const Convex& piece : pieces) {
      const std::optional<float> share = FirstTouch(piece, from, to);
      if (!share) continue;
      const float distance = *share * glm::distance(from, to);
      // Strictly nearer, so among equal distances the first piece visited wins, and nothing
      // replaces a hit at distance 0.
      if (!nearest || distance < nearest->distance) nearest = {collider, glm::mix(from, to, *share), distance};
    }
  }
  return nearest;
}

}  // namespace Engine
