#pragma once

#include "core/Prelude.h"

namespace Engine {
class Canvas;
class Image;
}  // namespace Engine

namespace Tolvan {

// Added to a clue item to make its hint frame, the child "kuang", land and beat. An item without a frame is left alone.
class KuangItem final : public Component {
 public:
  // The layer of the blinking frames, above the props, or their item's if that is higher. What must stay readable over
  // them, such as the story's lines, its close-ups and its intro, shares the layer and comes later in the tree.
  static constexpr int kLayer = 1;

  void PlayTipsAni();
  void StopPlay() { CancelCalls(); }

 private:
  void OnDestroy() override;
  void Play();
  static void Settle(Image& frame);

  // Keeps the blinking frame in sight, above any prop that covers its item.
  Ref<Canvas> lift;
};

}  // namespace Tolvan
