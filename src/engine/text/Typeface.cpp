#include "engine/text/Typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/base/Error.h"
#include "engine/scene/World.h"
#include "engine/text/LineBreaks.h"

namespace Engine {
namespace {

// The font's own units, at which its measures are whole numbers.
constexpr int kMeasuringSize = 1000;
// Beyond this the cache starts afresh; labels keep the images that they show. A few screens of text, and a megabyte.
constexpr size_t kMaxCachedPixels = 1 << 18;

struct Typefaces {
  std::map<int, Typeface> byIndex;
};

bool IsKerned(char32_t c) { return c > ' ' && c < 0x7f; }

GlyphImage CropToInk(const SDL_Surface& surface, int penX, int baseline) {
  const auto row = [&](int y) { return static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch; };
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (row(y)[x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right <= left) return {};
  auto bitmap = std::make_shared<Bitmap>(right - left, bottom - top);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) bitmap->At(x - left, y - top) = {255, 255, 255, row(y)[x]};
  return {std::move(bitmap), left - penX, baseline - top};
}

}  // namespace

// Opening a face of this size is slow and resizing it is not, so one serves all sizes.
class Typeface::Handle {
 public:
  explicit Handle(int index) {
    if (TTF_Init() == 0) font_ = TTF_OpenFontIndex(QARINDEL_FONT_FILE, size_, index);
    if (font_)
      TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    else
      Log::Error("cannot open the font \"{}\": {}", QARINDEL_FONT_FILE, TTF_GetError());
  }
  ~Handle() {
    if (font_) TTF_CloseFont(font_);
    TTF_Quit();
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  // Null if the font could not be opened.
  TTF_Font* Sized(int size, int outline = 0) {
    if (!font_) return nullptr;
    if (size != size_) TTF_SetFontSize(font_, size_ = size);
    if (outline != TTF_GetFontOutline(font_)) TTF_SetFontOutline(font_, outline);
    return font_;
  }

 private:
  TTF_Font* font_ = nullptr;
  int size_ = kMeasuringSize;
};

int Typeface::IndexOf(std::string_view locale) {
  if (locale == "jp" || locale == "en") return 0;
  if (locale == "kr") return 1;
  if (locale == "tw") return 3;
  throw Error("there is no typeface for \"{}\"", locale);
}

Typeface& Typeface::At(int index) { return Service<Typefaces>().byIndex.try_emplace(index, index).first->second; }

Typeface::Typeface(int index) : handle_(std::make_unique<Handle>(index)) {}
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
  // The font has no glyph for it, and would measure the box that it draws for a missing one.
  if (character == kPhraseEnd) return 0;
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (TTF_Font* font = isNew ? handle_->Sized(kMeasuringSize) : nullptr) {
    int advance = 0;
    TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  // An f would be measured as a ligature, which is not what gets drawn.
  if (!IsKerned(left) || !IsKerned(right) || left == 'f') return 0;
  const auto [entry, isNew] = kernings_.try_emplace(left << 8 | right);
  if (TTF_Font* font = isNew ? handle_->Sized(kMeasuringSize) : nullptr) {
    // Only shaping reads this font's kerning. The spaces keep overhanging ink out of the width.
    const char pair[] = {' ', static_cast<char>(left), static_cast<char>(right), ' ', 0};
    int width = 0;
    if (TTF_SizeUTF8(font, pair, &width, nullptr) == 0)
      entry->second = static_cast<float>(width) / kMeasuringSize - Advance(left) - Advance(right) - 2 * Advance(' ');
  }
  return entry->second;
}

GlyphImage Typeface::Image(char32_t character, int pixelSize, int outline) {
  if (cachedPixels_ > kMaxCachedPixels) {
    images_.clear();
    cachedPixels_ = 0;
  }
  const auto [entry, isNew] = images_.try_emplace(uint64_t{character} << 32 | pixelSize << 16 | outline);
  if (isNew) {
    entry->second = Rasterise(character, pixelSize, outline);
    if (entry->second.bitmap) cachedPixels_ += entry->second.bitmap->pixels.size();
  }
  return entry->second;
}

GlyphImage Typeface::Rasterise(char32_t character, int pixelSize, int outline) {
  TTF_Font* font = handle_->Sized(pixelSize, outline);
  int inkLeft = 0;
  if (!font || TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, nullptr, nullptr) != 0) return {};
  // White on black, a shaded glyph's palette index is its coverage.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return {};
  return CropToInk(*surface, std::max(0, -inkLeft) + outline, TTF_FontAscent(font) - outline);
}

}  // namespace Engine
