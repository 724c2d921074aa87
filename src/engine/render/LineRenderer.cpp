/*
 * Turns the points and width into the node's space, then draws a mesh that is rebuilt only when
 * one of its inputs differs.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Shapes.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(ClassInfo& info) {
  Graphic::Describe(info);
  info.Field("positions", &LineRenderer::positions);
  info.Field("useWorldSpace", &LineRenderer::useWorldSpace);
  info.Field("width", &LineRenderer::width);
  info.Field("sortingOrder", &LineRenderer::sortingOrder);
}

void LineRenderer::Draw(DrawList& list) {
  const Transform toWorld = GetNode().WorldTransform();
  std::vector<Vec2> points = positions;
  if (useWorldSpace)
    for (const Transform toLocal = toWorld.Inverse(); Vec2 & point : points) point = toLocal.Point(point);
  // The root of the determinant is the mean scale: at scale 2 it is 4, so a width of 0.1 becomes
  // 0.05 here and shows as 0.1 again. Pixel size is part of the key, so zooming rebuilds the mesh
  // too.
  Made wanted{std::move(points), width / std::sqrt(std::abs(toWorld.Determinant())), color, 1 / list.PixelsPerUnit()};
  if (wanted != made_) {
    made_ = std::move(wanted);
    mesh_.Clear();
    Shapes::AddLine(mesh_, made_.points, made_.width, made_.color, made_.pixel);
  }
  list.AddMesh(mesh_);
}

}  // namespace Engine
