/*
 * Tests whether a target lies in a circle, sector or rectangle at an observer, and draws those
 * shapes as meshes. The sector and rectangle tests bring the target into the observer's frame,
 * while the drawing goes the other way, from the observer's heading to world points.
 */
#include "core/utils/RangeUtil.h"

#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace Tolvan::RangeUtil {
namespace {

constexpr int kArcSteps = 100;

// Turned towards the node's right.
Vec2 Forward(const Node& node, float degrees = 0) { return Rotated({0, 1}, node.WorldAngle() - degrees); }

// The target's place as the observer sees it: x to its right, y ahead.
Vec2 Seen(const Node& observer, const Node& target) {
  // Turning by the negative angle undoes the observer's rotation. Its scale is left in, so lengths
  // stay in world units.
  return Rotated(target.Position() - observer.Position(), -observer.WorldAngle());
}

// A fan of triangles around the first of these world points.
Node& DrawFan(Node& observer, const std::vector<Vec2>& points) {
  Node& area = Node::Create("AttackArea", &observer);
  Mesh mesh;
  for (Vec2 point : points) mesh.AddVertex(area.WorldToLocal(point), {});
  // Four points give the triangles 0-1-2 and 0-2-3.
  for (uint32_t k = 1; k + 1 < points.size(); ++k) mesh.AddTriangle(0, k, k + 1);
  auto& renderer = area.Add<MeshRenderer>();
  renderer.color = {1, 0, 0, 1};
  renderer.parts.push_back({std::move(mesh)});
  return area;
}

}  // namespace

bool Circle(const Node& t1, const Node& t2, float radius) {
  return glm::distance(t1.Position(), t2.Position()) <= radius;
}

bool Sector(const Node& t1, const Node& t2, float distance, float angle) {
  const Vec2 seen = Seen(t1, t2);
  // The angle off straight ahead, from 0 to 180 and equal on both sides: a target seen at (1, 1)
  // bears 45, just within an opening of 90. A target on the observer's own spot has no direction
  // and counts as ahead.
  const float bearing = glm::length(seen) < 1e-15f ? 0 : Degrees(std::atan2(std::abs(seen.x), seen.y));
  return bearing <= angle / 2 && Circle(t1, t2, distance);
}

bool Rectangle(const Node& t1, const Node& t2, float distance, float width) {
  return Rect{{-width / 2, 0}, {width / 2, distance}}.Contains(Seen(t1, t2));
}

Node& DrawCircleArea(Node& t, float radius) {
  std::vector<Vec2> rim;
  // Stops one step short of the full turn, which would repeat the first point.
  for (int i = 0; i < kArcSteps; ++i)
    rim.push_back(t.Position() + Forward(t, 360.f * static_cast<float>(i) / kArcSteps) * radius);
  return DrawFan(t, rim);
}

Node& DrawSectorArea(Node& t, float distance, float angle) {
  std::vector<Vec2> points{t.Position()};
  // Includes both ends, so an opening of 90 runs from -45 to 45 in 101 points.
  for (int i = 0; i <= kArcSteps; ++i)
    points.push_back(t.Position() + Forward(t, angle * static_cast<float>(i) / kArcSteps - angle / 2) * distance);
  return DrawFan(t, points);
}

Node& DrawRectangleArea(Node& t, float distance, float width) {
  const Vec2 at = t.Position(), side = Forward(t, 90) * width / 2.f, ahead = Forward(t) * distance;
  return DrawFan(t, {at + side, at + side + ahead, at - side + ahead, at - side});
}

}  // namespace Tolvan::RangeUtil
