#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace Engine {

struct GlyphImage {
  // White, and cropped to the ink; null for a glyph without any.
  std::shared_ptr<const Bitmap> bitmap;
  // Of the top left corner from the pen on the baseline, with y up.
  int left = 0, top = 0;
};

// One face of the system's font collection, opened on first use. Measures are in ems, the same at every size.
class Typeface {
 public:
  // Throws for a locale that the game does not have.
  static int IndexOf(std::string_view locale);
  static Typeface& At(int index);

  explicit Typeface(int index);
  ~Typeface();

  float Advance(char32_t character);
  // What is added to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);
  // With an outline, only the stroke of that many pixels to either side of the glyph's edge.
  GlyphImage Image(char32_t character, int pixelSize, int outline);

 private:
  class Handle;

  GlyphImage Rasterise(char32_t character, int pixelSize, int outline);

  std::unique_ptr<Handle> handle_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<char32_t, float> kernings_;
  std::unordered_map<uint64_t, GlyphImage> images_;
  size_t cachedPixels_ = 0;
};

}  // namespace Engine
