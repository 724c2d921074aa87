#include "mechanics/rub/Rub.h"
#include "core/utils/MathUtil.h"
#include "mechanics/rub/SubjectShapes.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// Screen pixels of travel: the least that stamps, and what one segment of the curve stands for.
constexpr float kLeastTravel = 0.1f;
constexpr float kTravelPerSegment = 12;
constexpr int kMostSegments = 10;
constexpr float kCheckPeriod = 0.2f;
// Stamps lie this share of the brush's radius apart, so that a quick stroke leaves a solid track.
constexpr float kStampSpacing = 0.25f;
// The brush clears fully within this share of its radius and fades out to its rim.
constexpr float kSoftFrom = 0.5f;
// A texel is in view once the brush has cleared more than half of it, which is within this share of the radius.
constexpr float kSeenWithin = 0.75f;
// A cover texel fainter than this hides nothing.
constexpr uint8_t kHidingAlpha = 128;

glm::ivec2 HalfSize(const Texture& texture) { return {texture.Width() / 2, texture.Height() / 2}; }

// 0 at the brush's core, rising smoothly to 1 at its rim.
float BrushOpacity(float distance, float radius) {
  const float t = std::clamp((distance - kSoftFrom * radius) / ((1 - kSoftFrom) * radius), 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

}  // namespace

REGISTER_COMPONENT(Rub);

void Rub::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("uiTex", &Rub::uiTex);
  info.Field("subject", &Rub::subject);
  info.Field("brushSize", &Rub::brushSize);
  info.Field("rate", &Rub::rate);
}

std::vector<Vec2> Rub::Beizier(Vec2 start, Vec2 mid, Vec2 end, int segments) {
  std::vector<Vec2> points{mid};
  for (int k = 1; k < segments; ++k) {
    const float t = 1.f / static_cast<float>(segments) * static_cast<float>(k);
    points.push_back(MathUtil::Bezier2(mid, start, end, t));
  }
  points.push_back(end);
  return points;
}

void Rub::OnCreate() {
  if (!uiTex || !uiTex->texture) return;
  MyTex = std::make_shared<Texture>(uiTex->texture->Pixels());
  uiTex->texture = MyTex;
}

void Rub::OnDrag(const PointerEvent& event) {
  if (isEndEraser) return;
  const Vec2 from = lastPos.value_or(event.position);
  lastPos = event.position;
  const float travel = glm::distance(from, event.position);
  if (travel <= kLeastTravel) return;

  const int segments = std::clamp(static_cast<int>(travel / kTravelPerSegment), 1, kMostSegments);
  const std::vector<Vec2> points = Beizier(penultPos, from, event.position, segments);
  // The curve's points may lie far apart on a quick stroke: the stamps between them close the gaps.
  std::optional<Vec2> previous;
  const float spacing = std::max(1.f, kStampSpacing * static_cast<float>(brushSize));
  for (Vec2 point : points) {
    const std::optional<Vec2> local = ToCover(point);
    if (!local) return;
    const int steps = previous ? static_cast<int>(std::ceil(glm::distance(*previous, *local) / spacing)) : 1;
    for (int step = 1; step <= steps; ++step)
      StampAt(previous ? glm::mix(*previous, *local, static_cast<float>(step) / static_cast<float>(steps)) : *local);
    previous = local;
  }
  // The next curve bends toward a recent point, never toward where a long slow stroke began.
  penultPos = points.size() >= 3 ? points[points.size() - 2] : from;
}

void Rub::CheckPoint(Vec2 screenPoint) {
  if (const std::optional<Vec2> local = ToCover(screenPoint)) StampAt(*local);
}

std::optional<Vec2> Rub::ToCover(Vec2 screenPoint) const {
  if (!uiTex || !MyTex) return std::nullopt;
  const Transform toWorld = uiTex->GetNode().WorldTransform();
  if (toWorld.IsFlat()) return std::nullopt;
  return toWorld.Inverse().Point(ScreenToWorld(screenPoint));
}

void Rub::StampAt(Vec2 local) {
  if (isEndEraser || !uiTex || !MyTex) return;
  const Vec2 half = HalfSize(*MyTex);
  if (std::abs(local.x) >= half.x || std::abs(local.y) >= half.y) return;

  if (!std::exchange(isStartEraser, true)) {
    CallRepeating(&Rub::getTransparentPercent, 0, kCheckPeriod);
    eraserStartEvent();
    if (isEndEraser || !uiTex || !MyTex) return;
  }
  // After the start, which may bring the subject out.
  JudgeSubject();
  ClearAround(local);
}

void Rub::ClearAround(Vec2 local) {
  const Bitmap& pixels = MyTex->Pixels();
  const glm::ivec2 half = HalfSize(*MyTex), centre = glm::ivec2(local) + half;
  const glm::ivec2 first = glm::max(centre - brushSize, 0);
  const glm::ivec2 end = glm::min(centre + brushSize, glm::ivec2(pixels.width, pixels.height));
  const auto radius = static_cast<float>(brushSize);
  const float seenSquared = kSeenWithin * kSeenWithin * radius * radius;
  for (int row = first.y; row < end.y; ++row) {
    // Successive stamps mostly overlap, so the cheap test for a texel that is clear already comes first.
    const Pixel* texels = &pixels.At(0, pixels.height - 1 - row);
    for (int column = first.x; column < end.x; ++column) {
      const Pixel texel = texels[column];
      if (texel.a == 0) continue;
      const Vec2 away = Vec2(column - half.x, row - half.y) - local;
      const float distanceSquared = glm::dot(away, away);
      if (distanceSquared > radius * radius) continue;
      uint8_t& counts = judged[static_cast<size_t>(row) * pixels.width + column];
      if (counts && distanceSquared <= seenSquared) {
        counts = 0;
        ++colorA;
      }
      const auto alpha = static_cast<uint8_t>(std::lround(BrushOpacity(std::sqrt(distanceSquared), radius) * 255));
      if (alpha < texel.a) MyTex->SetPixel(column, row, {texel.r, texel.g, texel.b, alpha});
    }
  }
}

void Rub::JudgeSubject() {
  if (!judged.empty()) return;
  const Bitmap& pixels = MyTex->Pixels();
  judged.assign(static_cast<size_t>(pixels.width) * pixels.height, 0);
  if (subject) {
    for (const Graphic* part : subject->GetInChildren<Graphic>()) {
      if (!part->IsEnabled() || part->color.a <= 0) continue;
      const Rect rect = SubjectShapes::Bounds(*part);
      const std::optional<Bitmap> shape = SubjectShapes::Silhouette(*part, rect);
      MarkUnder(part->GetNode(), rect, shape ? &*shape : nullptr);
    }
    if (judgedTexels == 0) MarkUnder(*subject, subject->LocalRect(), nullptr);
  }
  // Without a subject, or with one that the cover does not reach, all that hides anything counts.
  if (judgedTexels == 0) MarkUnder(uiTex->GetNode(), uiTex->GetNode().LocalRect(), nullptr);
  if (judgedTexels == 0) {
    std::ranges::fill(judged, 1);
    judgedTexels = static_cast<int>(judged.size());
  }
}

void Rub::MarkUnder(const Node& part, const Rect& rect, const Bitmap* shape) {
  const Bitmap& pixels = MyTex->Pixels();
  const Transform coverToWorld = uiTex->GetNode().WorldTransform(), partToWorld = part.WorldTransform();
  if (partToWorld.IsFlat() || rect.Size().x <= 0 || rect.Size().y <= 0) return;
  const Transform worldToCover = coverToWorld.Inverse(), worldToPart = partToWorld.Inverse();
  const Vec2 half = HalfSize(*MyTex);
  Vec2 low{INFINITY}, high{-INFINITY};
  for (Vec2 corner : {rect.min, rect.max, Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}}) {
    const Vec2 onCover = worldToCover.Point(partToWorld.Point(corner)) + half;
    low = glm::min(low, onCover);
    high = glm::max(high, onCover);
  }
  const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(low)), 0);
  const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(high)), glm::ivec2(pixels.width, pixels.height));
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      uint8_t& counts = judged[static_cast<size_t>(row) * pixels.width + column];
      if (counts || pixels.At(column, pixels.height - 1 - row).a < kHidingAlpha) continue;
      const Vec2 onPart = worldToPart.Point(coverToWorld.Point(Vec2(column, row) - half + 0.5f));
      if (!rect.Contains(onPart) || (shape && !SubjectShapes::Covers(*shape, rect, onPart))) continue;
      counts = 1;
      ++judgedTexels;
    }
  }
}

float Rub::ClearedPercent() const {
  return judgedTexels == 0 ? 0.f : static_cast<float>(colorA) / static_cast<float>(judgedTexels) * 100;
}

void Rub::getTransparentPercent() {
  const double fate = std::nearbyint(ClearedPercent() * 100.0) / 100;
  if (fate < rate) return;
  isEndEraser = true;
  CancelCalls(&Rub::getTransparentPercent);
  if (uiTex) uiTex->GetNode().SetActive(false);
  eraserEndEvent();
}

}  // namespace Tolvan
