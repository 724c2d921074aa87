#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// The numbers that an attribute of this tag starts with; none if it is missing.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
  std::vector<float> numbers;
  for (size_t at = tag.find(attribute); at != tag.npos; at = tag.find(attribute, at + 1)) {
    if (kBlanks.find(tag[at - 1]) == kBlanks.npos) continue;
    for (at = tag.find_first_not_of(" \t\r\n=\"'", at + attribute.size()); at != tag.npos;) {
      float number = 0;
      const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
      if (error != std::errc{}) break;
      numbers.push_back(number);
      at = tag.find_first_not_of(" \t\r\n,", end - tag.data());
    }
    break;
  }
  return numbers;
}

}  // namespace

REGISTER_ASSET(Picture);

Picture::Picture(std::string svg) : svg_(std::move(svg)) {
  const size_t start = svg_.find("<svg");
  rootTagEnd_ = svg_.find('>', start);
  if (rootTagEnd_ == std::string::npos) throw Error("it is no SVG");
  if (svg_[rootTagEnd_ - 1] == '/') --rootTagEnd_;
  const auto box = NumbersOf(std::string_view(svg_).substr(start, rootTagEnd_ - start), "viewBox");
  if (box.size() != 4 || !(box[2] > 0 && box[3] > 0 && std::isfinite(box[2] * box[3])))
    throw Error("it has no usable viewBox");
  viewOrigin_ = {box[0], box[1]};
  viewSize_ = {box[2], box[3]};
}

Bitmap Picture::RasteriseRows(int width, int height, int firstRow, int rowCount) const {
  if (width <= 0 || height <= 0 || rowCount <= 0) return {};
  // The rasteriser only fits a whole picture evenly into a box. Later attributes win, so the root is given a box of
  // the band's size, and a transform that turns that even fit into the stretch and shift that are wanted.
  const float fit = std::max(static_cast<float>(width) / viewSize_.x, static_cast<float>(rowCount) / viewSize_.y);
  const Vec2 stretch = Vec2{width, height} / viewSize_ / fit;
  const Vec2 shift = viewOrigin_ - viewOrigin_ * stretch - Vec2{0, firstRow} / fit;
  const std::string svg = fmt::format(
      R"svg({} width="{}" height="{}" preserveAspectRatio="xMinYMin slice" transform="matrix({:f} 0 0 {:f} {:f} {:f})"{})svg",
      std::string_view(svg_).substr(0, rootTagEnd_), width, rowCount, stretch.x, stretch.y, shift.x, shift.y,
      std::string_view(svg_).substr(rootTagEnd_));

  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream), SDL_FreeSurface);
  SDL_RWclose(stream);

  Bitmap bitmap(width, rowCount);
  if (!surface) {
    Log::Error("cannot rasterise \"{}\": {}", Address(), SDL_GetError());
    return bitmap;
  }
  for (int y = 0; y < std::min(rowCount, surface->h); ++y)
    std::copy_n(static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel)),
                std::min(width, surface->w), &bitmap.At(0, y));
  return bitmap;
}

}  // namespace Engine
