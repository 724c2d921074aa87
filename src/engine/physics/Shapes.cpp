/*
 * Turns convex pieces into Box2D shapes and answers overlap and ray queries on them without a
 * b2World. ForEachShape lends temporary shapes to a callback, which must not keep references to
 * them; FirstTouch is built on it, while Overlap measures a distance through proxies. Both queries
 * use the identity transform, so their arguments must share one space.
 */
#include "engine/physics/Shapes.h"

#include <box2d/b2_distance.h>

#include <algorithm>

namespace Engine {
namespace {

const b2Transform kIdentity{{0, 0}, b2Rot(0)};

b2CircleShape Circle(Vec2 centre, float radius) {
  b2CircleShape circle;
  circle.m_p = ToBox2d(centre);
  circle.m_radius = radius;
  return circle;
}

// Filled in directly: the corners are a hull already, and b2PolygonShape::Set asserts on ones that lie close together.
b2PolygonShape Polygon(std::span<const Vec2> corners) {
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(corners.size());
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = glm::normalize(corners[(i + 1) % corners.size()] - corners[i]);
    polygon.m_vertices[i] = ToBox2d(corners[i]);
    // Points outwards when the corners run counterclockwise: an edge along (1, 0) gets the normal
    // (0, -1).
    polygon.m_normals[i] = {edge.y, -edge.x};
    polygon.m_centroid += ToBox2d(corners[i] / static_cast<float>(corners.size()));
  }
  return polygon;
}

// A proxy only points at its vertices.
using Vertices = std::array<b2Vec2, 4>;

void Aim(b2DistanceProxy& proxy, const Convex& piece, Vertices& vertices) {
  std::ranges::transform(piece.Corners(), vertices.begin(), ToBox2d);
  proxy.Set(vertices.data(), piece.count, piece.radius);
}

}  // namespace

void ForEachShape(const Convex& piece, const std::function<void(const b2Shape&)>& use) {
  if (piece.count > 2) return use(Polygon(piece.Corners()));
  for (Vec2 centre : piece.Corners()) use(Circle(centre, piece.radius));
  if (piece.count == 1) return;
  const Vec2 a = piece.points[0], b = piece.points[1], side = Rotated(Normalized(b - a), 90) * piece.radius;
  std::vector<Convex> waist;
  AppendPolygon(std::array{a - side, b - side, b + side, a + side}, {}, waist);
  // Without a waist polygon, the two circles stand for the piece alone.
  if (!waist.empty()) use(Polygon(waist[0].Corners()));
}

bool Overlap(const Convex& a, const Convex& b) {
  if (!a.Bounds().Overlaps(b.Bounds())) return false;
  Vertices ofA, ofB;
  b2DistanceInput input{.transformA = kIdentity, .transformB = kIdentity, .useRadii = true};
  Aim(input.proxyA, a, ofA);
  Aim(input.proxyB, b, ofB);
  // Must start zeroed, since b2Distance reads the count in it to see whether there is a simplex to
  // resume from.
  b2SimplexCache cache{};
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance < 1e-5f;
}

std::optional<float> FirstTouch(const Convex& piece, Vec2 from, Vec2 to) {
  std::optional<float> first;
  ForEachShape(piece, [&](const b2Shape& shape) {
    b2RayCastOutput hit;
    // Box2D's ray casts report no hit from inside a shape, hence the point test first. Its 0
    // survives the minimum with later shapes of the same piece.
    if (shape.TestPoint(kIdentity, ToBox2d(from)))
      first = 0;
    else if (shape.RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, kIdentity, 0))
      first = std::min(first.value_or(1), hit.fraction);
  });
  return first;
}

}  // namespace Engine
