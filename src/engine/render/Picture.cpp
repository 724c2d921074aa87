#include "engine/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/base/Error.h"
#include "engine/base/Parallel.h"

namespace Engine {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// Empty if the tag lacks the attribute.
std::string_view ValueOf(std::string_view tag, std::string_view attribute) {
  for (size_t at = tag.find(attribute, 1); at != tag.npos; at = tag.find(attribute, at + 1)) {
    const size_t equals = tag.find_first_not_of(kBlanks, at + attribute.size());
    if (kBlanks.find(tag[at - 1]) == kBlanks.npos || equals == tag.npos || tag[equals] != '=') continue;
    const size_t quote = tag.find_first_of("\"'", equals);
    if (quote != tag.npos) return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
  }
  return {};
}

// As many as the text starts with.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  for (size_t at = text.find_first_not_of(kBlanks); at != text.npos;) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), number);
    if (error != std::errc{}) break;
    numbers.push_back(number);
    at = text.find_first_not_of(" \t\r\n,", end - text.data());
  }
  return numbers;
}

// A gradient that is laid out on its shape's box takes shares, 0.5 or 50% alike, but the rasteriser knows only the
// latter.
void SpellGradientSharesAsPercentages(std::string& svg) {
  for (size_t at = svg.find("Gradient "); at != svg.npos; at = svg.find("Gradient ", at + 1)) {
    const size_t end = svg.find('>', at);
    if (end == svg.npos) return;
    const std::string tag = svg.substr(at, end - at);
    if (tag.find("userSpaceOnUse") != tag.npos) continue;
    std::string percentages;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"})
      if (const auto share = Numbers(ValueOf(tag, name)); share.size() == 1 && !ValueOf(tag, name).ends_with('%'))
        percentages += fmt::format(R"( {}="{:f}%")", name, share[0] * 100);
    svg.insert(svg[end - 1] == '/' ? end - 1 : end, percentages);  // Later attributes win.
  }
}

}  // namespace

REGISTER_ASSET(Picture);

Picture::Picture(std::string svg) : svg_(std::move(svg)) {
  SpellGradientSharesAsPercentages(svg_);
  const size_t start = svg_.find("<svg");
  rootTagEnd_ = svg_.find('>', start);
  if (rootTagEnd_ == std::string::npos) throw Error("it is no SVG");
  if (svg_[rootTagEnd_ - 1] == '/') --rootTagEnd_;
  const auto box = Numbers(ValueOf(std::string_view(svg_).substr(start, rootTagEnd_ - start), "viewBox"));
  if (box.size() != 4 || !(box[2] > 0 && box[3] > 0 && std::isfinite(box[2] * box[3])))
    throw Error("it has no usable viewBox");
  viewOrigin_ = {box[0], box[1]};
  viewSize_ = {box[2], box[3]};
  const size_t next = svg_.find('<', rootTagEnd_);
  empty_ = next == std::string::npos || std::string_view(svg_).substr(next).starts_with("</svg");
}

int Picture::BandsFor(glm::ivec2 size) {
  // Each band parses and flattens the whole picture again: bands much smaller than this cost more than they save.
  constexpr int64_t kBandArea = 100'000, kMostBands = 8;
  return static_cast<int>(std::min(int64_t{size.x} * size.y / kBandArea + 1, kMostBands));
}

Bitmap Picture::Rasterise(int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  Bitmap bitmap(width, height);
  const int bands = BandsFor({width, height});
  std::vector<std::function<void()>> tasks;
  for (int band = 0; band < bands; ++band)
    tasks.push_back([&, first = height * band / bands, end = height * (band + 1) / bands] {
      RasteriseRows(width, height, first, end - first, [&](int row, std::span<const Pixel> pixels) {
        std::ranges::copy(pixels, &bitmap.At(0, first + row));
      });
    });
  RunInParallel(tasks);
  return bitmap;
}

void Picture::RasteriseRows(int width, int height, int firstRow, int rowCount, const RowSink& take) const {
  if (width <= 0 || height <= 0 || rowCount <= 0) return;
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
  if (!surface) return Log::Error("cannot rasterise \"{}\": {}", Address(), SDL_GetError());
  const size_t shownWidth = std::min(width, surface->w);
  for (int y = 0; y < std::min(rowCount, surface->h); ++y)
    take(y, {static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel)), shownWidth});
}

}  // namespace Engine
