#pragma once

#include "engine/animation/KeyframePlayer.h"

namespace Engine {

// Loops its `clip` while it is enabled. Switching it off leaves the nodes as they are; switching it on starts afresh.
class Animator final : public KeyframePlayer {
 public:
  static void Describe(ClassInfo& info);

 private:
  void OnActivate() override;

  Animation clip_;
};

}  // namespace Engine
