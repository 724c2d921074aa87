/*
 * Builds and cuts indexed triangles. These methods append vertices until Clear, so an index from
 * AddVertex stays good, and the corners of a shape can be numbered onwards from its first.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
}

uint32_t Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
  vertices.push_back({position, color, uv});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // Splits the quad along the diagonal from a to c.
  indices.insert(indices.end(), {a, b, c, c, d, a});
}

void Mesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
  const uint32_t first = AddVertex(rect.min, color, uv.min);
  AddVertex({rect.min.x, rect.max.y}, color, {uv.min.x, uv.max.y});
  AddVertex(rect.max, color, uv.max);
  AddVertex({rect.max.x, rect.min.y}, color, {uv.max.x, uv.min.y});
  AddQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::Append(const Mesh& other) {
  const auto offset = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // The other mesh counts from its own first vertex, so its indices move up by the number of
  // vertices already here.
  for (uint32_t index : other.indices) indices.push_back(offset + index);
}

Mesh Mesh::Clipped(Vec2 point, Vec2 normal) const {
  Mesh kept;
  // Each triangle is walked edge by edge and gets vertices of its own in the result, even where
  // the source shared them.
  for (size_t triangle = 0; triangle + 2 < indices.size(); triangle += 3) {
    const auto first = static_cast<uint32_t>(kept.vertices.size());
    for (size_t corner = 0; corner < 3; ++corner) {
      const Vertex& from = vertices[indices[triangle + corner]];
      const Vertex& to = vertices[indices[triangle + (corner + 1) % 3]];
      const float fromSide = glm::dot(from.position - point, normal), toSide = glm::dot(to.position - point, normal);
      // A corner exactly on the line counts as kept.
      if (fromSide >= 0) kept.vertices.push_back(from);
      if ((fromSide >= 0) == (toSide >= 0)) continue;
      // The signs differ here, so the divisor is never zero. Distances 3 and -1 cut the edge at 3
      // / 4 of its length.
      const float share = fromSide / (fromSide - toSide);
      kept.AddVertex(glm::mix(from.position, to.position, share), Mix(from.color, to.color, share),
                     glm::mix(from.uv, to.uv, share));
    }
    // One corner cut off leaves four vertices, fanned into two triangles; a triangle wholly
    // outside leaves none, and the loop does not run.
    for (uint32_t last = first + 2; last < kept.vertices.size(); ++last) kept.AddTriangle(first, last - 1, last);
  }
  return kept;
}

}  // namespace Engine
