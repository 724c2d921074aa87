/*
 * Plays effects and music on two separate pools of AudioPlayer, each behind a saved switch. An
 * effect goes to the next idle player of audioPool, music to the first idle one of bgAudioList,
 * and either pool grows when all its players are busy. Both are deques, so growing at the end
 * leaves the players where they are, which matters because their timers call back into them.
 */
#include "core/audio/AudioManager.h"

#include <algorithm>

#include "engine/platform/Preferences.h"

namespace Tolvan {
namespace {

constexpr char kMusicKey[] = "Music", kSoundKey[] = "Sound";

bool ReadSwitch(std::optional<bool>& cache, const char* key) {
  if (!cache) cache = Service<Preferences>().GetInt(key) == 0;
  return *cache;
}

// Off is stored as 1, so that a missing key means on.
void WriteSwitch(std::optional<bool>& cache, const char* key, bool on) {
  cache = on;
  Service<Preferences>().SetInt(key, on ? 0 : 1);
}

}  // namespace

bool AudioManager::Music() { return ReadSwitch(_music, kMusicKey); }

void AudioManager::SetMusic(bool on) {
  WriteSwitch(_music, kMusicKey, on);
  // Only resumes what was paused. Music refused while the switch was off is not made up for.
  PauseBgAudio(!on);
}

bool AudioManager::Sound() { return ReadSwitch(_sound, kSoundKey); }

void AudioManager::SetSound(bool on) { WriteSwitch(_sound, kSoundKey, on); }

void AudioManager::PlayAudio(const std::string& path, int loopNum, float delay) {
  PlayAudio(GetAudioClip(path), loopNum, delay);
}

void AudioManager::PlayAudio(const std::shared_ptr<AudioClip>& clip, int loopNum, float delay) {
  if (clip && Sound()) GetAudioPlayer().Play(clip, loopNum, delay);
}

void AudioManager::StopAudio() {
  for (AudioPlayer& player : audioPool) player.Stop();
}

void AudioManager::PlayBgAudio(const std::string& path, bool isSingle) { PlayBgAudio(GetAudioClip(path), isSingle); }

void AudioManager::PlayBgAudio(const std::shared_ptr<AudioClip>& clip, bool isSingle) {
  if (!Music()) return;
  if (isSingle) StopBgAudio();
  const auto idle = std::ranges::find(bgAudioList, false, &AudioPlayer::IsUse);
  (idle != bgAudioList.end() ? *idle : bgAudioList.emplace_back()).Play(clip, 0, 0);
}

void AudioManager::PauseBgAudio(bool paused) {
  // Music fills the list from the front, loops, and is stopped all together, so an idle front
  // means that none is playing.
  if (!bgAudioList.front().IsUse) return;
  for (AudioPlayer& player : bgAudioList) paused ? player.Pause() : player.UnPause();
}

void AudioManager::StopBgAudio() {
  for (AudioPlayer& player : bgAudioList) player.Stop();
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& path) {
  const auto known = std::ranges::find(cacheAudio, path, &decltype(cacheAudio)::value_type::first);
  if (known != cacheAudio.end()) {
    cacheAudio.splice(cacheAudio.begin(), cacheAudio, known);
  } else {
    cacheAudio.emplace_front(path, AudioClip::Find(path));
    // The 17th different path pushes out the one asked for longest ago.
    if (cacheAudio.size() > kClipsAtHand) cacheAudio.pop_back();
  }
  return cacheAudio.front().second;
}

AudioPlayer& AudioManager::GetAudioPlayer() {
  for (size_t tried = 0; tried < audioPool.size(); ++tried) {
    AudioPlayer& player = audioPool[poolIdx];
    poolIdx = (poolIdx + 1) % audioPool.size();
    if (!player.IsUse) return player;
  }
  // All are busy. With three players the new one gets index 3, and the next search starts at 0
  // again.
  poolIdx = 0;
  return audioPool.emplace_back();
}

}  // namespace Tolvan
