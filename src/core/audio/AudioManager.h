#pragma once

#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/audio/AudioConfig.h"
#include "core/audio/AudioPlayer.h"

namespace Tolvan {

// Plays effects and music, and keeps the player's two switches for them. Paths are whole: "Audio/click1".
class AudioManager final : public Singleton<AudioManager> {
 public:
  bool Music();
  // Pauses or resumes the music that is playing.
  void SetMusic(bool on);
  bool Sound();
  // Effects that have started play on.
  void SetSound(bool on);

  // `loopNum` times, or until StopAudio for 0 or less.
  void PlayAudio(const std::string& path, int loopNum = 1, float delay = 0);
  void PlayAudio(const std::shared_ptr<AudioClip>& clip, int loopNum = 1, float delay = 0);
  void StopAudio();

  // Loops; `isSingle` stops all other music first.
  void PlayBgAudio(const std::string& path, bool isSingle = true);
  void PlayBgAudio(const std::shared_ptr<AudioClip>& clip, bool isSingle = true);
  void PauseBgAudio(bool paused);
  void StopBgAudio();

  // Null if there is no such clip. The most recently asked for are kept at hand.
  std::shared_ptr<AudioClip> GetAudioClip(const std::string& path);
  static constexpr size_t kClipsAtHand = 16;
  // An idle effect player; they take turns.
  AudioPlayer& GetAudioPlayer();

 private:
  static constexpr size_t defaultNum = 3;

  // Unset until read from the preferences.
  std::optional<bool> _music, _sound;
  std::deque<AudioPlayer> audioPool = std::deque<AudioPlayer>(defaultNum);
  size_t poolIdx = 0;
  std::deque<AudioPlayer> bgAudioList = std::deque<AudioPlayer>(1);
  // The most recently asked for first; a missing clip too, so that it is reported once.
  std::list<std::pair<std::string, std::shared_ptr<AudioClip>>> cacheAudio;
};

}  // namespace Tolvan
