#pragma once

#include "core/Prelude.h"
#include "engine/render/MeshEffect.h"

namespace Tolvan {

// Bends its node's graphic along a sine wave. The wave stands still, at the phase of the moment it was switched on.
class UIWaveAnimation final : public MeshEffect {
 public:
  static void Describe(ClassInfo& info);
  void ModifyMesh(Mesh& mesh) const override;

 private:
  void OnActivate() override { shownAt = static_cast<float>(GameTime()); }

  float _waveAmplitude = 5;
  float _waveFrequency = 1;
  float _waveSpeed = 1;
  float shownAt = 0;
};

}  // namespace Tolvan
