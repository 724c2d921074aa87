/*
 * Builds a thick line as two meshes and a matching collider while points come in. AddPoint holds
 * the newest point back and passes the pair before it to AddSegment, which extends the strip, its
 * two soft rims and the collider's paths. ClearPoint has to empty all of these together, since
 * nothing is rebuilt from the points.
 */
#include "mechanics/strokes/LineByMesh.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"

namespace Tolvan {
namespace {

constexpr float kSoftEdgeWidth = 1.5f;

}  // namespace

REGISTER_COMPONENT(LineByMesh);

void LineByMesh::Describe(ClassInfo& info) {
  LineBase::Describe(info);
  info.Field("lineColor", &LineByMesh::lineColor);
  info.Field("lineThickness", &LineByMesh::lineThickness);
}

Vec2 LineByMesh::RotateVector(Vec2 vector, glm::vec3 axis, float degrees) {
  // A zero axis cannot be normalized, so it means no turn. The result drops z: (1, 0) turned 60
  // degrees about y comes out as (0.5, 0).
  if (axis == glm::vec3(0)) return vector;
  return glm::angleAxis(Radians(degrees), glm::normalize(axis)) * glm::vec3(vector, 0);
}

void LineByMesh::InitLine() {
  ClearPoint();
  GetNode().SetLocalPosition({0, 0});
  GetNode().angle = 0;
  if (auto* rig = Find<RigidBody>()) rig->velocity = {0, 0};
}

void LineByMesh::AddPoint(Vec2 point) {
  if (points.size() >= 2) AddSegment(points[points.size() - 2], points.back());
  points.push_back(point);
}

void LineByMesh::ClearPoint() {
  points.clear();
  strip.Clear();
  edges.Clear();
  if (auto* collider = Find<PolygonCollider>()) collider->ClearPaths();
}

void LineByMesh::StartGame() {
  auto& rig = Require<RigidBody>();
  rig.continuous = true;
  rig.simulated = true;
}

void LineByMesh::Draw(DrawList& list) {
  list.AddMesh(edges);
  list.AddMesh(strip);
}

void LineByMesh::AddSegment(Vec2 from, Vec2 to) {
  // From (0, 0) to (10, 0) with lineThickness 20, the corners lie at y = 20 and y = -20, a band 40
  // wide.
  const Vec2 left = Normalized(Rotated(to - from, 90)), side = left * lineThickness;
  const Vec2 a = from + side, b = from - side, c = to + side, d = to - side;
  // Every corner makes a triangle with the two before it, which also fills the joint with the last segment.
  for (Vec2 corner : {a, b, c, d})
    if (const uint32_t index = strip.AddVertex(corner, lineColor); index >= 2)
      strip.AddTriangle(index - 2, index - 1, index);
  AddSoftEdge(a, c, left);
  AddSoftEdge(b, d, -left);

  auto* collider = Find<PolygonCollider>();
  // Without a width the corners fall together in pairs, and both triangles would have no area.
  if (!collider || side == Vec2{0}) return;
  collider->AddPath({a, b, c});
  collider->AddPath({b, c, d});
}

void LineByMesh::AddSoftEdge(Vec2 from, Vec2 to, Vec2 outward) {
  const uint32_t first = edges.AddVertex(from, lineColor);
  edges.AddVertex(to, lineColor);
  edges.AddVertex(to + outward * kSoftEdgeWidth, lineColor.WithAlpha(0));
  edges.AddVertex(from + outward * kSoftEdgeWidth, lineColor.WithAlpha(0));
  edges.AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace Tolvan
