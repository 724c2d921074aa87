#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/audio/AudioSource.h"

namespace Tolvan {

// One voice of the audio service, on a node of its own that lasts for the run.
class AudioPlayer final : public Object {
 public:
  AudioPlayer();

  // Plays `times` times, each after `wait` seconds, or without end for 0 or less. No clip plays nothing.
  void Play(const std::shared_ptr<AudioClip>& clip, int times, float wait);
  void Stop() { Reset(); }
  void Reset();
  void Pause();
  void UnPause();

  bool IsUse = false;
  Ref<AudioSource> aSource;

 private:
  void PlayOnce();
  void PlayComplete();

  // The plays still to come, the running one included.
  int loopNum = 0;
  float delay = 0;
};

}  // namespace Tolvan
