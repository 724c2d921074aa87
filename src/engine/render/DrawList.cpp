#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Error.h"
#include "engine/render/MeshEffect.h"
#include "engine/render/Shapes.h"

namespace Engine {
namespace {

constexpr float kLargestRaster = 3072;

Pixel Premultiplied(Color color, float opacity) {
  const float alpha = std::clamp(color.a * opacity, 0.f, 1.f);
  const auto byte = [alpha](float value) {
    return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * alpha * 255 + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// Halves below 1, which filtering hides, and smaller steps above, where a raster that is too coarse would show.
float RasterStep(float scale) {
  if (scale <= 0.25f) return 0.25f;
  if (scale <= 0.5f) return 0.5f;
  if (scale <= 1.125f) return 1;
  return std::exp2(std::ceil(2 * std::log2(scale) - 0.01f) / 2);
}

// Unlike Rect::Overlaps, never with a clip that has shrunk to nothing.
bool Reaches(const Rect& bounds, const Rect& clip) { return clip.min != clip.max && bounds.Overlaps(clip); }

Vec2 AxisScales(const Transform& transform) { return {glm::length(transform.xAxis), glm::length(transform.yAxis)}; }

}  // namespace

void DrawList::Begin(glm::ivec2 size, Color background, float restScale) {
  content_.size = size;
  content_.background = background;
  content_.commands.clear();
  content_.vertices.clear();
  content_.indices.clear();
  content_.hidden.clear();
  restScale_ = restScale;
  placement_ = {};
  clip_ = {.bounds = {{0, 0}, size}};
  masks_.clear();
}

float DrawList::PixelsPerUnit() const {
  const Vec2 scales = AxisScales(placement_.toPixels);
  return std::max(scales.x, scales.y);
}

float DrawList::RasterScale() const { return restScale_ * RasterStep(PixelsPerUnit() / restScale_); }

bool DrawList::IsUpright() const {
  return std::abs(placement_.toPixels.xAxis.y) + std::abs(placement_.toPixels.yAxis.x) < 1e-5f * PixelsPerUnit();
}

Vec2 DrawList::Snapped(Vec2 point) const {
  const Transform& toPixels = placement_.toPixels;
  if (!IsUpright() || glm::distance(AxisScales(toPixels), Vec2{restScale_}) > 1e-3f) return point;
  const Vec2 pixel = toPixels.Point(point);
  return point + (glm::round(pixel) - pixel) / Vec2{toPixels.xAxis.x, toPixels.yAxis.y};
}

bool DrawList::IsVisible(const Rect& rect) const {
  const bool faded = placement_.opacity <= 0 && stencil_ == Stencil::Test;
  return !faded && !placement_.toPixels.IsFlat() && Reaches(placement_.toPixels.Bounds(rect), clip_.bounds);
}

bool DrawList::HidesEverything(const Rect& rect, Color color) const {
  if (color.a * placement_.opacity < 1 || !masks_.empty() || !placement_.effects.empty()) return false;
  const Rect bounds = placement_.toPixels.Bounds(rect);
  return bounds.Contains(Vec2{0.5f}) && bounds.Contains(Vec2{content_.size} - 0.5f);
}

void DrawList::AddBox(const Rect& rect, Color color, float radius) {
  if (!IsVisible(rect)) return;
  if (radius > 0 || !IsUpright()) {
    scratch_.Clear();
    Shapes::AddRoundedBox(scratch_, rect, radius, color, 1 / PixelsPerUnit());
    Add(scratch_, {});
  } else if (HidesEverything(rect, color)) {
    // Clearing to a colour is far cheaper than painting it, let alone painting what lies beneath.
    const Placement placement = placement_;
    Begin(content_.size, color, restScale_);
    placement_ = placement;
  } else {
    if (IsOpaque(color)) DropWhatLiesWithin(placement_.toPixels.Bounds(rect));
    AddRect(rect, color, kWholeUv, {});
  }
}

bool DrawList::IsOpaque(Color color) const {
  // Not inside a shape mask, whose commands are counted.
  return color.a * placement_.opacity >= 1 && stencil_ == Stencil::Test && clip_.stencilDepth == 0 &&
         placement_.effects.empty();
}

// So that what a card or a page hides is neither rasterised nor painted. Only what a mask neither raises nor lowers.
void DrawList::DropWhatLiesWithin(const Rect& box) {
  // The box's edges are hard: it covers every pixel that a smaller shape within it would touch.
  const Rect inside{glm::max(box.min, clip_.bounds.min), glm::min(box.max, clip_.bounds.max)};
  if (inside.min.x >= inside.max.x || inside.min.y >= inside.max.y) return;
  // What shows of the box is convex, so a shape lies wholly within it if all its corners do.
  const auto covered = [&](Vec2 point) {
    if (!inside.Contains(point)) return false;
    if (clip_.radius <= 0) return true;
    // Short of the smoothed edge of a clip with round corners.
    const Rect& round = clip_.roundedBox;
    const Vec2 nearest = glm::clamp(point, round.min + clip_.radius, round.max - clip_.radius);
    return glm::distance(point, nearest) <= clip_.radius - 1;
  };
  std::erase_if(content_.commands, [&](const Command& command) {
    if (command.stencil != Stencil::Test) return false;
    const auto first = content_.vertices.begin() + command.firstVertex;
    const bool hidden = std::all_of(first, first + command.vertexCount,
                                    [&](const PixelVertex& vertex) { return covered(vertex.position); });
    if (hidden && command.paint.picture) content_.hidden.push_back(command.paint);
    return hidden;
  });
}

glm::ivec2 DrawList::RasterSize(const Picture& picture, Vec2 shownSize) const {
  const Vec2 scales = AxisScales(placement_.toPixels) / restScale_;
  Vec2 size = glm::abs(shownSize) * restScale_ * Vec2{RasterStep(scales.x), RasterStep(scales.y)};
  // Strokes keep their true shape only in an even raster, so a mild stretch is left to the texture filter.
  const Vec2 density = size / picture.Size();
  const float finer = std::max(density.x, density.y), coarser = std::min(density.x, density.y);
  if (finer > coarser * 1.02f && finer <= coarser * 2) size = picture.Size() * finer;
  size *= std::min(1.f, kLargestRaster / std::max({size.x, size.y, 1.f}));
  return glm::max(glm::round(size), 1.f);
}

void DrawList::AddPicture(const std::shared_ptr<Picture>& picture, const Rect& rect, Color color) {
  if (picture && !picture->IsEmpty() && IsVisible(rect))
    AddRect(rect, color, kWholeUv, {.picture = picture, .pictureSize = RasterSize(*picture, rect.Size())});
}

void DrawList::AddBitmap(const std::shared_ptr<const Bitmap>& bitmap, const Rect& rect, Color color) {
  if (!bitmap || bitmap->pixels.empty()) return;
  // Half a texel of the transparent margin it has in the atlas, so that its edges are filtered like its inside.
  const Vec2 grown = 1.f + 1.f / Vec2{bitmap->width, bitmap->height};
  AddRect(Rect::Around(rect.Centre(), rect.Size() * grown), color, Rect::Around(Vec2{0.5f}, grown), {.bitmap = bitmap});
}

void DrawList::AddTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& uv) {
  if (texture) AddRect(rect, color, uv, {.texture = texture, .textureVersion = texture->Version()});
}

void DrawList::AddMesh(const Mesh& mesh) { Add(mesh, {}); }

void DrawList::AddMesh(const Mesh& mesh, const std::shared_ptr<Picture>& picture, Vec2 wholeSize) {
  if (picture && picture->IsEmpty()) return;
  Add(mesh, picture ? Paint{.picture = picture, .pictureSize = RasterSize(*picture, wholeSize)} : Paint{});
}

void DrawList::AddRect(const Rect& rect, Color color, const Rect& uv, Paint paint) {
  scratch_.Clear();
  scratch_.AddRect(rect, color, uv);
  Add(scratch_, std::move(paint));
}

void DrawList::Add(const Mesh& mesh, Paint paint) {
  if (placement_.effects.empty()) return Record(mesh, std::move(paint));
  Mesh modified = mesh;
  for (const MeshEffect* effect : placement_.effects) effect->ModifyMesh(modified);
  Record(modified, std::move(paint));
}

void DrawList::Record(const Mesh& mesh, Paint paint) {
  if (mesh.indices.empty() || placement_.toPixels.IsFlat()) return;
  if (std::ranges::max(mesh.indices) >= mesh.vertices.size() || mesh.indices.size() % 3 != 0)
    throw Error("a mesh has a triangle that lacks a vertex");

  const auto firstVertex = static_cast<uint32_t>(content_.vertices.size());
  Rect bounds{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
  bool shows = false;
  for (const Vertex& vertex : mesh.vertices) {
    const Vec2 position = placement_.toPixels.Point(vertex.position);
    const Pixel color =
        stencil_ == Stencil::Test ? Premultiplied(vertex.color, placement_.opacity) : Premultiplied({}, 1);
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
    shows |= color.a > 0;
    content_.vertices.push_back({position, vertex.uv, color});
  }
  if (!shows || !Reaches(bounds, clip_.bounds)) return content_.vertices.resize(firstVertex);

  content_.commands.push_back(
      {std::move(paint), clip_, stencil_, firstVertex, static_cast<uint32_t>(mesh.vertices.size()),
       static_cast<uint32_t>(content_.indices.size()), static_cast<uint32_t>(mesh.indices.size())});
  content_.indices.insert(content_.indices.end(), mesh.indices.begin(), mesh.indices.end());
}

// An upright box needs no stencil: the scissor cuts its sides for nothing, and the shader rounds its corners smoothly.
void DrawList::PushBoxMask(const Rect& rect, float radius) {
  if (!IsUpright() || (radius > 0 && clip_.radius > 0)) return PushShapeMask([&] { AddBox(rect, {}, radius); });
  masks_.push_back({clip_});
  const Rect box = placement_.toPixels.Bounds(rect);
  const Rect whole{glm::round(box.min), glm::round(box.max)};
  clip_.bounds = Reaches(whole, clip_.bounds)
                     ? Rect{glm::max(whole.min, clip_.bounds.min), glm::min(whole.max, clip_.bounds.max)}
                     : Rect{};
  if (radius > 0) {
    clip_.roundedBox = whole;
    clip_.radius = std::min({radius * PixelsPerUnit(), whole.Size().x / 2, whole.Size().y / 2});
  }
}

void DrawList::PushShapeMask(const std::function<void()>& draw) {
  masks_.push_back({clip_, content_.commands.size()});
  stencil_ = Stencil::Raise;
  Guarded(draw);
  stencil_ = Stencil::Test;
  masks_.back().commandCount = content_.commands.size() - masks_.back().firstCommand;
  if (masks_.back().commandCount == 0) clip_.bounds = {};
  ++clip_.stencilDepth;
}

void DrawList::PopMask() {
  const OpenMask mask = masks_.back();
  masks_.pop_back();
  for (size_t i = 0; i < mask.commandCount; ++i) {
    Command undo = content_.commands[mask.firstCommand + i];
    undo.stencil = Stencil::Lower;
    ++undo.clip.stencilDepth;
    content_.commands.push_back(std::move(undo));
  }
  clip_ = mask.outer;
}

}  // namespace Engine
