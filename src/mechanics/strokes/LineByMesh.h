#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "core/Prelude.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"

namespace Tolvan {

// A graphic that a stroke feeds with points in its node's space.
class LineBase : public Graphic {
 public:
  LineBase() { catchesHits = false; }

  virtual void InitLine() {}
  virtual void AddPoint(Vec2 /*point*/) {}
  virtual void ClearPoint() {}
  virtual void StartGame() {}
};

// A thick line whose polygon collider grows with it. The newest point shows, and collides, once another follows it.
//   line: {LineByMesh: {lineColor: ink}, PolygonCollider: {isTrigger: true}, RigidBody: {type: Kinematic}}
class LineByMesh final : public LineBase {
 public:
  static void Describe(ClassInfo& info);

  // Turned about any axis and seen from the front.
  static Vec2 RotateVector(Vec2 vector, glm::vec3 axis, float degrees);

  // These two apply to the segments that are added afterwards.
  Color lineColor{0, 0, 0, 0};
  // Half the line's width.
  float lineThickness = 20;

  const std::vector<Vec2>& Points() const { return points; }
  // Empties the line and puts its node back at its parent's origin.
  void InitLine() override;
  void AddPoint(Vec2 point) override;
  void ClearPoint() override;
  // Lets the line take part in physics.
  void StartGame() override;

  void Draw(DrawList& list) override;

 private:
  void AddSegment(Vec2 from, Vec2 to);
  void AddSoftEdge(Vec2 from, Vec2 to, Vec2 outward);

  std::vector<Vec2> points;
  // The band itself, and the fading rims that smooth its sides.
  Mesh strip, edges;
};

}  // namespace Tolvan
