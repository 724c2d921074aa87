#pragma once

#include <memory>

#include "core/Prelude.h"
#include "core/timers/FrameClock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

namespace Tolvan {

// A picture that wobbles in steps like a hand-drawn cartoon: it lies on a grid whose points noise pushes about.
class WavyImage final : public Graphic {
 public:
  static void Describe(ClassInfo& info);

  std::shared_ptr<Picture> sprite;
  bool preserveAspect = false;
  // Cells along each side; with none the picture is drawn plain.
  int waveSegments = 3;
  // The wobble, as a share of the picture's size.
  float waveStrength = 0.045f;
  // How differently neighbouring points move.
  float waveDiversity = 0.19f;
  float waveSpeed = 150;
  float intervalSeconds = 0.25f;

  Mesh BuildMesh() const;
  void Draw(DrawList& list) override;
  Vec2 PreferredSize() const override { return sprite ? sprite->Size() : Vec2(0); }

 private:
  // Each starts in its own time, so that they do not all twitch together.
  void OnCreate() override { randomDelay = Random::Float(0, 1); }
  void OnFrame() override;
  Rect DrawnRect() const;

  float randomDelay = 1;
  FrameClock curTime;
  bool canUpdate = false;
  float waveAnimationTime = 0;
};

}  // namespace Tolvan
