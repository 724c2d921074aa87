#include "engine/animation/Animator.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(ClassInfo& info) {
  KeyframePlayer::Describe(info);
  info.Field("clip", &Animator::clip_);
}

void Animator::OnActivate() {
  // Wherever the node was put meanwhile is its new place of rest.
  ResetPose();
  Start(&clip_, true);
}

}  // namespace Engine
