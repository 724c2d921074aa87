#pragma once

#include "core/AComponent.h"
#include "engine/animation/SkeletonView.h"

namespace Tolvan {

// Touch feedback: jumps to every new press, plays "animation" on its child "SkeletonView", and clicks.
class ClickItem final : public AComponent {
  void InitEvent() override { skeletonView = Find<SkeletonView>("SkeletonView"); }
  void OnFrame() override;

  Ref<SkeletonView> skeletonView;
};

}  // namespace Tolvan
