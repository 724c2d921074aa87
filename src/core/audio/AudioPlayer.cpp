/*
 * Runs one AudioSource through a counted or endless series of plays. PlayOnce starts the source
 * and, if counting, a timer for PlayComplete, which plays again or resets.
 */
#include "core/audio/AudioPlayer.h"

#include "core/timers/TimerManager.h"

namespace Tolvan {

AudioPlayer::AudioPlayer() : aSource(CreateDriver<AudioSource>("AudioItem")) {}

void AudioPlayer::Play(const std::shared_ptr<AudioClip>& clip, int times, float wait) {
  if (!clip || (IsUse && aSource->clip == clip)) return;
  Reset();
  IsUse = true;
  loopNum = times;
  delay = wait;
  aSource->clip = clip;
  aSource->loop = times <= 0;
  PlayOnce();
}

void AudioPlayer::Reset() {
  // A timer left from the last clip would cut into the count of the next.
  if (auto* timers = TimerManager::Existing()) timers->UnRegister(Id());
  IsUse = false;
  if (!aSource) return;
  aSource->Stop();
  aSource->clip = nullptr;
}

void AudioPlayer::Pause() {
  if (IsUse) aSource->Pause();
}

void AudioPlayer::UnPause() {
  if (IsUse) aSource->UnPause();
}

void AudioPlayer::PlayOnce() {
  aSource->Play(delay);
  // Two plays of a 3-second clip with a delay of 0.5 take two timers of 3.5 seconds.
  if (loopNum > 0)
    TimerManager::instance().Register(delay + aSource->clip->Length(), Id(), {this, &AudioPlayer::PlayComplete});
}

void AudioPlayer::PlayComplete() {
  if (--loopNum > 0)
    PlayOnce();
  else
    Reset();
}

}  // namespace Tolvan
