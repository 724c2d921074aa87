#pragma once

#include "engine/animation/KeyframePlayer.h"

namespace Engine {

// One animation that code plays and stops. Template fields: `clip`, `loop`, `autoPlay`, `speed`,
// `onComplete`.
class ClipAnimation final : public KeyframePlayer {
 public:
  static void Describe(ClassInfo& info);

  // From the start; on a hidden node it waits until that is shown.
  void Play() { Start(&clip_, loop); }
  // Leaves the nodes as they are.
  void Stop() { Start(nullptr, false); }

  bool loop = false;
  // Plays whenever the node is shown.
  bool autoPlay = false;
  // At the clip's end; for a loop, after every round.
  Event<> onComplete;

 private:
  void OnActivate() override;
  void OnAdvanced(bool completed) override;

  Animation clip_;
};

}  // namespace Engine
