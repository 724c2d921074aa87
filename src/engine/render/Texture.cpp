/*
 * Keeps texels in memory and tracks the range of changed rows, which GlDevice uploads and then
 * resets.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

Texture::Texture(Bitmap pixels)
    : width_(CheckedSide(pixels.width)), height_(CheckedSide(pixels.height)), pixels_(std::move(pixels)) {}

int Texture::CheckedSide(int side) {
  if (side < 1 || side > kMaxSide) throw Error("a texture cannot be {} texels across", side);
  return side;
}

Pixel Texture::GetPixel(int x, int y) const { return Holds(x, y) ? pixels_.At(x, height_ - 1 - y) : Pixel{}; }

void Texture::SetPixel(int x, int y, Pixel pixel) {
  if (!Holds(x, y)) return;
  pixels_.At(x, height_ - 1 - y) = pixel;
  // The empty range starts at 0, so the minimum alone would stick there. Writing rows 5 and 2
  // gives 2 to 5.
  firstStaleRow_ = firstStaleRow_ > lastStaleRow_ ? y : std::min(firstStaleRow_, y);
  lastStaleRow_ = std::max(lastStaleRow_, y);
  ++version_;
}

}  // namespace Engine
