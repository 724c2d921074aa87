#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// Draws plain triangles in its node's space, in one or more parts of a colour each. It catches no hits.
class MeshRenderer final : public Graphic {
 public:
  struct Part {
    Mesh mesh;
    // In place of the renderer's `color`.
    std::optional<Color> ownColor = std::nullopt;
  };

  MeshRenderer() { catchesHits = false; }
  void Draw(DrawList& list) override;

  std::vector<Part> parts;
};

}  // namespace Engine
