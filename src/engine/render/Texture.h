#pragma once

#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

// Texels that the game can read and write, with row 0 at the bottom. It needs no window: what has changed is uploaded
// when it is next drawn.
class Texture : public Asset {
 public:
  static constexpr int kMaxSide = 4096;

  // Transparent.
  Texture(int width, int height) : Texture(Bitmap(CheckedSide(width), CheckedSide(height))) {}
  // A writable copy of a texture is `std::make_shared<Texture>(other.Pixels())`.
  explicit Texture(Bitmap pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }

  // Outside the texture, reading gives a transparent texel and writing does nothing.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel pixel);
  // Empty for a render texture, whose texels Renderer::ReadPixels fetches.
  const Bitmap& Pixels() const { return pixels_; }
  // Grows with every change.
  uint64_t Version() const { return version_; }

 protected:
  struct WithoutPixels {};
  Texture(int width, int height, WithoutPixels) : width_(CheckedSide(width)), height_(CheckedSide(height)) {}

 private:
  friend class GlDevice;

  static int CheckedSide(int side);
  bool Holds(int x, int y) const { return x >= 0 && x < pixels_.width && y >= 0 && y < pixels_.height; }

  int width_, height_;
  Bitmap pixels_;
  uint64_t version_ = 0;
  // The rows that await their upload; none when the first lies beyond the last.
  int firstStaleRow_ = 0, lastStaleRow_ = -1;
};

}  // namespace Engine
