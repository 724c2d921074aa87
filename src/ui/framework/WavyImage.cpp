/*
 * Draws a picture on a grid whose points are displaced by noise. OnFrame moves the noise time on
 * in steps, and BuildMesh reads that time to place the points, so the shape holds still between
 * steps.
 */
#include "ui/framework/WavyImage.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

#include "engine/render/DrawList.h"

namespace Tolvan {
namespace {

// From about -0.5 to 0.5.
float Noise(Vec2 point) { return glm::perlin(point) / 2; }

}  // namespace

REGISTER_COMPONENT(WavyImage);

void WavyImage::Describe(ClassInfo& info) {
  Graphic::Describe(info);
  info.Field("sprite", &WavyImage::sprite);
  info.Field("preserveAspect", &WavyImage::preserveAspect);
  info.Field("waveSegments", &WavyImage::waveSegments);
  info.Field("waveStrength", &WavyImage::waveStrength);
  info.Field("waveDiversity", &WavyImage::waveDiversity);
  info.Field("waveSpeed", &WavyImage::waveSpeed);
  info.Field("intervalSeconds", &WavyImage::intervalSeconds);
}

void WavyImage::OnFrame() {
  curTime.Tick();
  // Latches once the random delay is over, on the same clock as the interval. A delay of 0.6 gives
  // the first step at about 0.6 seconds, then one every 0.25.
  canUpdate |= curTime.HasPassed(randomDelay);
  if (!canUpdate || waveSegments < 1 || waveSpeed == 0 || waveStrength == 0 || !curTime.HasPassed(intervalSeconds))
    return;
  curTime.Reset();
  waveAnimationTime += kFrameTime * waveSpeed;
}

Rect WavyImage::DrawnRect() const {
  const Node& node = GetNode();
  if (!sprite || !preserveAspect) return node.LocalRect();
  // The smaller ratio wins, so the whole picture fits: 100x100 in a 200x100 node gives ratios 2
  // and 1, and stays 100x100.
  const Vec2 fit = node.Size() / sprite->Size();
  const Vec2 size = sprite->Size() * std::min(fit.x, fit.y);
  return {-size * node.pivot, size * (1.f - node.pivot)};
}

Mesh WavyImage::BuildMesh() const {
  Mesh mesh;
  const Rect rect = DrawnRect();
  if (waveSegments < 1) {
    mesh.AddRect(rect, color);
    return mesh;
  }

  const uint32_t side = waveSegments + 1;
  // Clamped because the root of a negative number is not a number, which would spoil every vertex.
  const float spread = std::sqrt(std::max(waveDiversity, 0.f));
  for (uint32_t row = 0; row < side; ++row) {
    for (uint32_t column = 0; column < side; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(waveSegments);
      const Vec2 push{Noise(uv * spread + Vec2(waveAnimationTime, 0)), Noise(uv * spread + Vec2(0, waveAnimationTime))};
      const uint32_t corner = mesh.AddVertex(rect.min + rect.Size() * (uv + push * waveStrength), color, uv);
      // Each point from the second row and column on closes the cell behind it. With 3 segments a
      // side has 4 points, and point 5 joins 0, 4, 5 and 1.
      if (row > 0 && column > 0) mesh.AddQuad(corner - side - 1, corner - 1, corner, corner - side);
    }
  }
  return mesh;
}

void WavyImage::Draw(DrawList& list) {
  if (sprite)
    list.AddMesh(BuildMesh(), sprite, DrawnRect().Size());
  else
    list.AddMesh(BuildMesh());
}

}  // namespace Tolvan
