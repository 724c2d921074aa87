#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Shapes {
namespace {

Vec2 QuarterTurned(Vec2 v) { return {-v.y, v.x}; }

// So many that the chords stray from the arc by about an eighth of a pixel.
int ArcSegments(float degrees, float radiusInPixels) {
  const float segments = Radians(std::abs(degrees)) * std::sqrt(radiusInPixels);
  return segments < 64 ? static_cast<int>(segments) + 1 : 64;
}

// Calls `visit` with each direction along an arc, both ends included.
template <class Visit>
void WalkArc(Vec2 direction, float degrees, int segments, Visit visit) {
  const Vec2 step = Rotated({1, 0}, degrees / static_cast<float>(segments));
  for (int i = 0; i <= segments; ++i) {
    visit(direction);
    direction = direction * step.x + QuarterTurned(direction) * step.y;
  }
}

// A rim is pairs of vertices at the end of the mesh: a solid one, then a transparent one further out.
void AddRimPair(Mesh& mesh, Vec2 solid, Vec2 faded, Color color) {
  mesh.AddVertex(solid, color);
  mesh.AddVertex(faded, color.WithAlpha(0));
}

void JoinRimPairs(Mesh& mesh, uint32_t from, uint32_t to) { mesh.AddQuad(from, from + 1, to + 1, to); }

uint32_t NextIndex(const Mesh& mesh) { return static_cast<uint32_t>(mesh.vertices.size()); }

// Zigzags across the inside, which gives a software rasteriser fewer long slivers than a fan would.
void FillConvexRim(Mesh& mesh, uint32_t first) {
  const uint32_t last = NextIndex(mesh) - 2;
  for (uint32_t pair = first; pair <= last; pair += 2) JoinRimPairs(mesh, pair, pair == last ? first : pair + 2);
  for (uint32_t left = first, right = last; left + 2 < right; left += 2, right -= 2)
    mesh.AddQuad(left, left + 2, right - 2, right);
}

struct Pen {
  float solidRadius, fadedRadius, radiusInPixels;
  Color color;

  void AddPair(Mesh& mesh, Vec2 centre, Vec2 direction) const {
    AddRimPair(mesh, centre + direction * solidRadius, centre + direction * fadedRadius, color);
  }

  void AddWedge(Mesh& mesh, Vec2 centre, Vec2 from, float degrees) const {
    const uint32_t hub = mesh.AddVertex(centre, color);
    WalkArc(from, degrees, ArcSegments(degrees, radiusInPixels), [&](Vec2 way) { AddPair(mesh, centre, way); });
    for (uint32_t pair = hub + 1; pair + 2 < NextIndex(mesh); pair += 2) {
      mesh.AddTriangle(hub, pair, pair + 2);
      JoinRimPairs(mesh, pair, pair + 2);
    }
  }

  // One quad spans the solid width: halves split at the centre line would double the long slivers, which are what a
  // software rasteriser pays most for. The wedges' hubs lie on its ends.
  void AddStroke(Mesh& mesh, Vec2 from, Vec2 to, Vec2 left) const {
    const uint32_t first = NextIndex(mesh);
    AddPair(mesh, from, left);
    AddPair(mesh, to, left);
    AddPair(mesh, from, -left);
    AddPair(mesh, to, -left);
    JoinRimPairs(mesh, first, first + 2);
    JoinRimPairs(mesh, first + 4, first + 6);
    mesh.AddQuad(first, first + 2, first + 6, first + 4);
  }
};

}  // namespace

void AddRoundedBox(Mesh& mesh, const Rect& rect, float radius, Color color, float pixel) {
  const Vec2 half = glm::abs(rect.Size()) / 2.f;
  const float largest = std::min(half.x, half.y);
  if (largest <= 0) return;
  const float fade = std::min(pixel / 2, largest);
  radius = std::clamp(radius, fade, largest);
  const int segments = ArcSegments(90, radius / pixel);
  const uint32_t first = NextIndex(mesh);
  for (Vec2 start : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}}) {
    const Vec2 centre = rect.Centre() + (start + QuarterTurned(start)) * (half - radius);
    WalkArc(start, 90, segments,
            [&](Vec2 way) { AddRimPair(mesh, centre + way * (radius - fade), centre + way * (radius + fade), color); });
  }
  FillConvexRim(mesh, first);
}

void AddLine(Mesh& mesh, std::span<const Vec2> points, float width, Color color, float pixel) {
  if (points.size() < 2 || width <= 0) return;
  const Pen pen{std::max(width - pixel, 0.f) / 2, (width + pixel) / 2, width / pixel / 2, color};
  Vec2 from = points.front(), left{0};
  for (Vec2 to : points) {
    if (glm::distance(from, to) < pixel / 4) continue;
    const Vec2 nextLeft = QuarterTurned(glm::normalize(to - from));
    if (left == Vec2{0}) {
      pen.AddWedge(mesh, from, nextLeft, 180);
    } else {
      const float turn = Degrees(std::atan2(glm::dot(QuarterTurned(left), nextLeft), glm::dot(left, nextLeft)));
      pen.AddWedge(mesh, from, turn > 0 ? -left : left, turn);
    }
    pen.AddStroke(mesh, from, to, nextLeft);
    from = to;
    left = nextLeft;
  }
  if (left == Vec2{0})
    pen.AddWedge(mesh, from, {1, 0}, 360);
  else
    pen.AddWedge(mesh, from, left, -180);
}

void AddSoftEllipse(Mesh& mesh, const Rect& rect, Color color) {
  constexpr int kSegments = 31;
  constexpr float kSolidShare = 0.72f;
  const uint32_t first = NextIndex(mesh);
  WalkArc({1, 0}, 360, kSegments, [&](Vec2 way) {
    const Vec2 reach = way * rect.Size() / 2.f;
    AddRimPair(mesh, rect.Centre() + reach * kSolidShare, rect.Centre() + reach, color);
  });
  FillConvexRim(mesh, first);
}

}  // namespace Engine::Shapes
