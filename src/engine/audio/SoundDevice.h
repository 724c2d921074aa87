#pragma once

#include <future>
#include <list>
#include <map>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The sound card, through SDL_mixer. A channel stays its player's until Stop, even when its clip has ended. Decoded
// clips are kept for replays up to a budget, the least recently played going first; one on a channel always stays.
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

  // What the decoded clips that are kept take.
  size_t DecodedBytes() const;
  static constexpr size_t kDecodedBudget = 4 << 20;

 private:
  struct Stream;
  struct Samples;

  SoundDevice();
  std::optional<int> PlayStreamed(const std::shared_ptr<AudioClip>& clip);
  std::optional<int> PlayDecoded(const std::shared_ptr<AudioClip>& clip, bool loop);
  Samples& Decoded(const std::shared_ptr<AudioClip>& clip);
  void DropUnplayedBeyondBudget();

  struct Kept {
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<Samples> samples;
  };

  std::unique_ptr<Stream> stream_;
  // The most recently played first.
  std::list<Kept> decoded_;
  // What each channel plays.
  std::map<int, const Samples*> taken_;
};

}  // namespace Engine
