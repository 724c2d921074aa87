#include "engine/animation/ClipAnimation.h"

namespace Engine {

REGISTER_COMPONENT(ClipAnimation);

void ClipAnimation::Describe(ClassInfo& info) {
  KeyframePlayer::Describe(info);
  info.Field("clip", &ClipAnimation::clip_);
  info.Field("loop", &ClipAnimation::loop);
  info.Field("autoPlay", &ClipAnimation::autoPlay);
}

void ClipAnimation::OnActivate() {
  if (autoPlay) Play();
}

}  // namespace Engine
