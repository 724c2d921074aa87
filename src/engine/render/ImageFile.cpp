/*
 * Decodes image bytes through SDL_image into a Bitmap, by way of a surface in the one layout that
 * Pixel shares.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace Engine {

std::optional<Bitmap> DecodeImageFile(std::string_view bytes) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The final 1 has SDL_image close the stream, even on failure.
  const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!file) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  const char* row = static_cast<const char*>(rgba->pixels);
  // A surface's rows may be padded, so the source advances by pitch, not by width.
  for (int y = 0; y < bitmap.height; ++y, row += rgba->pitch)
    std::memcpy(&bitmap.At(0, y), row, static_cast<size_t>(bitmap.width) * sizeof(Pixel));
  return bitmap;
}

}  // namespace Engine
