#pragma once

#include <span>

#include "engine/render/Mesh.h"

// Shapes whose edges fade out over one pixel, which makes them smooth without a texture or multisampling. `pixel` is
// the size of a device pixel in the mesh's units.
namespace Engine::Shapes {

void AddRoundedBox(Mesh& mesh, const Rect& rect, float radius, Color color, float pixel);
// With round joins and ends.
void AddLine(Mesh& mesh, std::span<const Vec2> points, float width, Color color, float pixel);
// Fades over its outer part instead.
void AddSoftEllipse(Mesh& mesh, const Rect& rect, Color color);

}  // namespace Engine::Shapes
