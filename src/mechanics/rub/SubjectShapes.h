#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace Tolvan::SubjectShapes {

// Where a graphic draws, in its node's space.
Rect Bounds(const Graphic& graphic);
// What a picture draws over `bounds`, top row first, when it is a picture; a plain box has none.
std::optional<Bitmap> Silhouette(const Graphic& graphic, const Rect& bounds);
// Whether the silhouette, stretched over `bounds`, is solid at `point`.
bool Covers(const Bitmap& silhouette, const Rect& bounds, Vec2 point);

}  // namespace Tolvan::SubjectShapes
