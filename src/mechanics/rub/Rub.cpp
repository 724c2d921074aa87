#include "mechanics/rub/Rub.h"
#include "core/utils/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace Tolvan {
namespace {

// Screen pixels of travel: the least that stamps, and what one segment of the curve stands for.
constexpr float kLeastTravel = 0.1f;
constexpr float kTravelPerSegment = 12;
constexpr int kMostSegments = 10;
constexpr float kCheckPeriod = 0.2f;

glm::ivec2 HalfSize(const Texture& texture) { return {texture.Width() / 2, texture.Height() / 2}; }

}  // namespace

REGISTER_COMPONENT(Rub);

void Rub::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("uiTex", &Rub::uiTex);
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
  const Vec2 from = lastPos.value_or(event.position);
  lastPos = event.position;
  const float travel = glm::distance(from, event.position);
  if (travel <= kLeastTravel) return;

  const int segments = std::clamp(static_cast<int>(travel / kTravelPerSegment), 1, kMostSegments);
  const std::vector<Vec2> points = Beizier(penultPos, from, event.position, segments);
  for (Vec2 point : points) CheckPoint(point);
  if (points.size() >= 3) penultPos = points[points.size() - 2];
}

void Rub::CheckPoint(Vec2 screenPoint) {
  if (isEndEraser || !uiTex || !MyTex) return;
  const Transform toWorld = uiTex->GetNode().WorldTransform();
  const Vec2 local = toWorld.Inverse().Point(ScreenToWorld(screenPoint));
  const Vec2 half = HalfSize(*MyTex);
  if (toWorld.IsFlat() || std::abs(local.x) >= half.x || std::abs(local.y) >= half.y) return;

  ClearAround(local);
  if (std::exchange(isStartEraser, true)) return;
  CallRepeating(&Rub::getTransparentPercent, 0, kCheckPeriod);
  eraserStartEvent();
}

void Rub::ClearAround(Vec2 local) {
  const Bitmap& pixels = MyTex->Pixels();
  const glm::ivec2 half = HalfSize(*MyTex), centre = glm::ivec2(local) + half;
  const glm::ivec2 first = glm::max(centre - brushSize, 0);
  const glm::ivec2 end = glm::min(centre + brushSize, glm::ivec2(pixels.width, pixels.height));
  const auto radiusSquared = static_cast<float>(brushSize * brushSize);
  for (int row = first.y; row < end.y; ++row) {
    // Successive stamps mostly overlap, so the cheap test for a texel that is clear already comes first.
    const Pixel* texels = &pixels.At(0, pixels.height - 1 - row);
    for (int column = first.x; column < end.x; ++column) {
      const Pixel texel = texels[column];
      if (texel.a == 0) continue;
      const Vec2 away = Vec2(column - half.x, row - half.y) - local;
      if (glm::dot(away, away) > radiusSquared) continue;
      MyTex->SetPixel(column, row, {texel.r, texel.g, texel.b, 0});
      ++colorA;
    }
  }
}

void Rub::getTransparentPercent() {
  const float percent = static_cast<float>(colorA) / static_cast<float>(MyTex->Width() * MyTex->Height()) * 100;
  const double fate = std::nearbyint(percent * 100.0) / 100;
  if (fate < rate) return;
  isEndEraser = true;
  CancelCalls(&Rub::getTransparentPercent);
  if (uiTex) uiTex->GetNode().SetActive(false);
  eraserEndEvent();
}

}  // namespace Tolvan
