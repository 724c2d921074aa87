/*
 * Holds an image as one row-major array, along with the step from straight to premultiplied alpha.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  Pixel Premultiplied() const {
    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    const auto scaled = [this](uint8_t channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
  }
  bool operator==(const Pixel&) const = default;
};

// Pixels with straight alpha, the top row first.
struct Bitmap {
  Bitmap() = default;
  // Transparent.
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Nothing checks the range: x must stay below width and y below height.
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace Engine
