#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "pack/Xml.h"

namespace Pack {

// A cubic Bézier; a straight one has its controls at its thirds, so that it runs evenly.
struct Cubic {
  Engine::Vec2 from, control1, control2, to;
  bool straight = false;

  static Cubic Line(Engine::Vec2 from, Engine::Vec2 to);
  Engine::Vec2 At(float t) const;
  Engine::Vec2 Direction(float t) const;
  // The part between the two parameters.
  Cubic Between(float t0, float t1) const;
};

// One run of the pen, from a move to the next or to where it is closed.
struct Contour {
  std::vector<Cubic> pieces;
  // Closed where the pen had already come back to its start, so that closing it adds no line.
  bool closedOnItsStart = false;
};

// The attributes that give a shape's geometry; empty for what is no shape.
std::span<const std::string_view> GeometryAttributes(std::string_view element);

// The outline of a path, rect, circle, ellipse, line, polyline or polygon, in its own units and in the order in which
// it is stroked. A closed contour ends where it began. Throws a Problem on a path that cannot be read.
std::vector<Contour> OutlineOf(const XmlElement& shape);

// A move to the first piece's start and a line or curve for each piece, with no close command.
void AppendPathData(std::span<const Cubic> pieces, std::string& data);
// Path data of the whole outline, each contour left open; one closed on its start ends exactly there.
std::string PathDataOf(const std::vector<Contour>& outline);

}  // namespace Pack
