/*
 * Exposes the clip's template fields and its Play operation, starts it from the first frame on
 * activation if `autoPlay` is set, and passes every completion on to `onComplete`.
 */
#include "engine/animation/ClipAnimation.h"

namespace Engine {

REGISTER_COMPONENT(ClipAnimation);

void ClipAnimation::Describe(ClassInfo& info) {
  KeyframePlayer::Describe(info);
  info.Field("clip", &ClipAnimation::clip_);
  info.Field("loop", &ClipAnimation::loop);
  info.Field("autoPlay", &ClipAnimation::autoPlay);
  info.Field("onComplete", &ClipAnimation::onComplete);
  info.Operation("Play", &ClipAnimation::Play);
}

void ClipAnimation::OnActivate() {
  if (autoPlay) Play();
}

void ClipAnimation::OnAdvanced(bool completed) {
  if (completed) onComplete();
}

}  // namespace Engine
