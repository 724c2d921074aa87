/*
 * Plays a clip through the Mixer and keeps its own end time by the game clock, so that IsPlaying
 * does not depend on a device.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("clip", &AudioSource::clip);
  info.Field("loop", &AudioSource::loop);
}

void AudioSource::Play(float delay) {
  // Cancels a start still waiting for its delay as well as the current voice.
  Stop();
  if (delay > 0)
    CallLater(&AudioSource::Start, delay);
  else
    Start();
}

void AudioSource::Start() {
  if (!clip || !IsRunning()) return;
  voice_ = Service<Mixer>().Start(clip, loop);
  endTime_ = loop ? std::numeric_limits<double>::infinity() : GameTime() + clip->Length();
  // A Pause during the delay is applied to the new voice. The flag must be cleared first, or Pause
  // would return at once.
  if (std::exchange(paused_, false)) Pause();
}

void AudioSource::Stop() {
  CancelCalls();
  paused_ = false;
  if (Mixer* mixer = World::Current().FindService<Mixer>()) mixer->Stop(voice_);
  voice_ = Mixer::Voice::None;
}

void AudioSource::Pause() {
  if (std::exchange(paused_, true)) return;
  pauseTime_ = GameTime();
  Service<Mixer>().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (!std::exchange(paused_, false)) return;
  // Moves the end by the time spent paused: an end at 10, paused from 4 to 7, becomes 13. A loop's
  // infinite end stays infinite.
  endTime_ += GameTime() - pauseTime_;
  Service<Mixer>().SetPaused(voice_, false);
}

bool AudioSource::IsPlaying() const { return voice_ != Mixer::Voice::None && !paused_ && GameTime() < endTime_; }

}  // namespace Engine
