#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

// Texture coordinates run from (0, 0) at the bottom left of a picture or texture to (1, 1) at its top right.
inline const Rect kWholeUv{{0, 0}, {1, 1}};

struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Triangles in a node's own space, wound either way.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  void Clear();
  // Gives its index.
  uint32_t AddVertex(Vec2 position, Color color, Vec2 uv = {});
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  // The corners go round.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void AddRect(const Rect& rect, Color color, const Rect& uv = kWholeUv);
  void Append(const Mesh& other);
  // What lies on the side of the line through `point` that `normal` points to.
  Mesh Clipped(Vec2 point, Vec2 normal) const;
};

}  // namespace Engine
