#pragma once

#include "core/Prelude.h"
#include "core/timers/FrameClock.h"

namespace Engine {
class Image;
}

namespace Tolvan {

// A flip book: shows the images on and below its node one at a time, round and round.
class SpriteFrameItem final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Seconds to each image.
  float cutTime = 0.2f;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  std::vector<Ref<Image>> imageList;
  FrameClock curTime;
  size_t index = 0;
};

}  // namespace Tolvan
