#pragma once

#include <optional>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace Engine {

// A smooth line through points, in the graphic's colour, with round joins and ends. It catches no hits.
class LineRenderer final : public Graphic {
 public:
  static void Describe(ClassInfo& info);
  LineRenderer() { catchesHits = false; }

  // In the node's own space, unless `useWorldSpace`.
  std::vector<Vec2> positions;
  bool useWorldSpace = false;
  // In world units, whatever the node's scale.
  float width = 0.1f;
  // Sorts its node like a canvas of that order; unset, it is drawn at its place in the tree.
  std::optional<int> sortingOrder;

  void Draw(DrawList& list) override;

 private:
  // What the mesh was last made from: most lines stand still, and making one is dear.
  struct Made {
    std::vector<Vec2> points;
    float width = 0;
    Color color;
    float pixel = 0;
    bool operator==(const Made&) const = default;
  };
  Made made_;
  Mesh mesh_;
};

}  // namespace Engine
