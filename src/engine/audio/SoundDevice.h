#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The sound card, through SDL_mixer. A channel stays its player's until Stop, even when its clip has ended.
class SoundDevice {
 public:
  // On a thread of its own. Gives null if there is no device.
  static std::future<std::unique_ptr<SoundDevice>> Open();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // The channel, or nothing if the clip cannot be decoded.
  std::optional<int> Play(const std::shared_ptr<AudioClip>& clip, bool loop);
  void Stop(int channel);
  void SetPaused(int channel, bool paused);
  bool HasEnded(int channel) const;

 private:
  struct Stream;
  struct Samples;

  SoundDevice();
  std::optional<int> PlayStreamed(const std::shared_ptr<AudioClip>& clip);
  std::optional<int> PlayDecoded(const std::shared_ptr<AudioClip>& clip, bool loop);

  std::unique_ptr<Stream> stream_;
  std::map<std::shared_ptr<AudioClip>, std::unique_ptr<Samples>> decoded_;
  std::set<int> taken_;
};

}  // namespace Engine
