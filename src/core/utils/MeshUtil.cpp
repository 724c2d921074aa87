/*
 * Sets and reads the own colours of a mesh renderer's parts, taking nearly equal colours as the
 * same.
 */
#include "core/utils/MeshUtil.h"

#include <glm/vec4.hpp>

namespace Tolvan {
namespace {

bool LookAlike(Color a, Color b) {
  // The dot product is a squared length, so the limit of 1e-10 means a distance under 0.00001 over
  // all four channels.
  const glm::vec4 difference{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
  return glm::dot(difference, difference) < 1e-10f;
}

}  // namespace

void MeshUtil::ChangeMaterialColor(MeshRenderer* rd, Color color, size_t index) {
  for (; rd && index < rd->parts.size(); ++index) {
    auto& own = rd->parts[index].ownColor;
    if (own && LookAlike(*own, color)) return;
    own = color;
  }
}

Color MeshUtil::GetMaterialColor(const Node& g) {
  if (const auto* renderer = GetRenderer(g))
    for (const auto& part : renderer->parts)
      if (part.ownColor) return *part.ownColor;
  return {0, 0, 0, 0};
}

}  // namespace Tolvan
