#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays one clip at a time, and stops when its node is hidden.
class AudioSource final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Both count from the next Play.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;

  // From the beginning, after `delay` seconds.
  void Play(float delay = 0);
  void Stop();
  void Pause();
  void UnPause();
  // By game time, so it is the same with and without a device.
  bool IsPlaying() const;

 private:
  void OnDeactivate() override { Stop(); }
  void Start();

  Mixer::Voice voice_ = Mixer::Voice::None;
  bool paused_ = false;
  double endTime_ = 0;
  double pauseTime_ = 0;
};

}  // namespace Engine
