#pragma once

#include "core/Prelude.h"

namespace Tolvan {

// Added to a clue item to make its hint frame, the child "kuang", blink. An item without a frame is left alone.
class KuangItem final : public Component {
 public:
  void PlayTipsAni();
  void StopPlay() { CancelCalls(); }

 private:
  void Play();
};

}  // namespace Tolvan
