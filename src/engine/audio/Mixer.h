#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class SoundDevice;

// The service that all sound goes through. It is mute until OpenDevice is called, and for good if there is no device.
class Mixer : public Object {
 public:
  enum class Voice { None };

  Mixer();
  ~Mixer() override;

  // Returns at once: a sound server can take long to answer. Loops that start meanwhile join in when it has.
  void OpenDevice();
  bool HasDevice() const { return device_ != nullptr; }
  // Holds all sound while the app is in the background.
  void SetSuspended(bool suspended);

  Voice Start(std::shared_ptr<AudioClip> clip, bool loop);
  // These pass over a voice that has ended.
  void Stop(Voice voice);
  void SetPaused(Voice voice, bool paused);

  // Hears the address of every clip that starts, mute or not.
  Event<const std::string&> onStarted;
  const std::set<std::string>& MissingClips() const { return missing_; }
  void ReportMissing(const std::string& address);

 private:
  struct Playing {
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool paused = false;
    // Unset until a device plays it.
    std::optional<int> channel;
  };

  void Update();
  void Sound(Playing& playing);
  void ApplyPause(const Playing& playing);

  std::future<std::unique_ptr<SoundDevice>> opening_;
  std::unique_ptr<SoundDevice> device_;
  std::map<Voice, Playing> voices_;
  std::set<std::string> missing_;
  int lastVoice_ = 0;
  bool suspended_ = false;
};

}  // namespace Engine
