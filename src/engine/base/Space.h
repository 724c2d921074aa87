#pragma once

#include "engine/base/Math.h"

// The three spaces of the game, all with y up:
//   screen  pointer positions: canvas-sized pixels from the bottom left corner, whatever the window's size
//   canvas  what templates are laid out in: the same units, from the centre
//   world   what the main camera and the physics see: from the centre, ten units to the screen's height
namespace Engine {

inline const Vec2 kCanvasSize{750, 1334};
inline constexpr float kWorldHalfHeight = 5;
inline constexpr float kCanvasUnitsPerWorldUnit = 1334 / (2 * kWorldHalfHeight);

inline Vec2 ScreenToWorld(Vec2 point) { return (point - kCanvasSize / 2.f) / kCanvasUnitsPerWorldUnit; }
inline Vec2 WorldToScreen(Vec2 point) { return point * kCanvasUnitsPerWorldUnit + kCanvasSize / 2.f; }

// So large, in canvas units, that it is the scene behind rather than a thing in it: no touch squashes or rocks it.
inline bool IsBackdropSize(Vec2 size) { return size.x >= 0.9f * kCanvasSize.x && size.y >= 0.3f * kCanvasSize.y; }

}  // namespace Engine
