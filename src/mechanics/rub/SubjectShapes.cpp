/*
 * Answers whether a point on a UI graphic is solid. The rectangle from Bounds goes to Silhouette
 * and then to Covers, which maps the point through it onto the bitmap, so both need the same one.
 */
#include "mechanics/rub/SubjectShapes.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Tolvan::SubjectShapes {
namespace {

// A silhouette needs no more detail than this, whatever the picture's size.
constexpr int kLargestSide = 512;
constexpr uint8_t kSolidAlpha = 128;

}  // namespace

Rect Bounds(const Graphic& graphic) {
  const auto* image = dynamic_cast<const Image*>(&graphic);
  return image ? image->DrawnRect() : graphic.GetNode().LocalRect();
}

std::optional<Bitmap> Silhouette(const Graphic& graphic, const Rect& bounds) {
  if (const auto* raw = dynamic_cast<const RawImage*>(&graphic); raw && raw->texture && raw->texture->Pixels().width)
    return raw->texture->Pixels();
  const auto* image = dynamic_cast<const Image*>(&graphic);
  if (!image || !image->sprite) return std::nullopt;
  // Each side is held to 1 to 512 by itself, so 1000 by 300 units gives 512 by 300 pixels.
  const Vec2 size = glm::clamp(glm::round(bounds.Size()), Vec2{1}, Vec2{kLargestSide});
  return image->sprite->Rasterise(static_cast<int>(size.x), static_cast<int>(size.y));
}

bool Covers(const Bitmap& silhouette, const Rect& bounds, Vec2 point) {
  const Vec2 share = (point - bounds.min) / bounds.Size();
  const int column = std::clamp(static_cast<int>(share.x * silhouette.width), 0, silhouette.width - 1);
  // Rows run from the top while y runs upward, hence the flip; the clamp keeps a point on the
  // bottom edge in the last row.
  const int row = std::clamp(static_cast<int>((1 - share.y) * silhouette.height), 0, silhouette.height - 1);
  return silhouette.At(column, row).a >= kSolidAlpha;
}

}  // namespace Tolvan::SubjectShapes
