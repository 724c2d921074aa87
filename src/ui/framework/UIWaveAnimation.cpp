/*
 * Shifts every vertex of a graphic's mesh up or down by a sine of its x, with shownAt fixing the
 * phase.
 */
#include "ui/framework/UIWaveAnimation.h"

#include <cmath>

#include "engine/render/Mesh.h"

namespace Tolvan {

REGISTER_COMPONENT(UIWaveAnimation);

void UIWaveAnimation::Describe(ClassInfo& info) {
  MeshEffect::Describe(info);
  info.Field("waveAmplitude", &UIWaveAnimation::_waveAmplitude);
  info.Field("waveFrequency", &UIWaveAnimation::_waveFrequency);
  info.Field("waveSpeed", &UIWaveAnimation::_waveSpeed);
}

// Only existing vertices move, so a plain four-cornered picture is skewed, not bent.
void UIWaveAnimation::ModifyMesh(Mesh& mesh) const {
  for (Vertex& vertex : mesh.vertices)
    vertex.position.y += _waveAmplitude * std::sin(vertex.position.x * _waveFrequency + shownAt * _waveSpeed);
}

}  // namespace Tolvan
