/*
 * Keeps the list of playing voices and passes them to a sound device once one has opened. Voices
 * are tracked without a device too, so callers need not know whether sound is heard. Update runs
 * at the end of each frame, drops finished voices and picks up the device.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace Engine {

Mixer::Mixer() { World::Current().On(Phase::EndOfFrame, {this, &Mixer::Update}); }

Mixer::~Mixer() = default;

void Mixer::OpenDevice() {
  if (!device_ && !opening_.valid()) opening_ = SoundDevice::Open();
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (const auto& [voice, playing] : voices_) ApplyPause(playing);
}

Mixer::Voice Mixer::Start(std::shared_ptr<AudioClip> clip, bool loop) {
  // Counting starts at 1, so no voice equals Voice::None, and stopping None finds nothing.
  const Voice voice{++lastVoice_};
  Sound(voices_[voice] = {.clip = clip, .loop = loop});
  onStarted(clip->Address());
  return voice;
}

void Mixer::Stop(Voice voice) {
  const auto entry = voices_.extract(voice);
  // A channel is set only by a device, so having one implies that device_ exists.
  if (entry && entry.mapped().channel) device_->Stop(*entry.mapped().channel);
}

void Mixer::SetPaused(Voice voice, bool paused) {
  const auto entry = voices_.find(voice);
  if (entry == voices_.end()) return;
  entry->second.paused = paused;
  ApplyPause(entry->second);
}

void Mixer::ReportMissing(const std::string& address) {
  if (missing_.insert(address).second) Log::Warning("there is no sound \"{}\"", address);
}

void Mixer::Update() {
  for (auto entry = voices_.begin(); entry != voices_.end();) {
    // The iterator moves on before Stop removes the entry it pointed to.
    const auto& [voice, playing] = *entry++;
    // Without a device a one-shot is dropped at the next update, while loops stay to be started
    // when a device opens.
    if (!playing.loop && (!playing.channel || device_->HasEnded(*playing.channel))) Stop(voice);
  }
  // A wait of zero only asks whether the device is ready, so the frame is not held up.
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    device_ = opening_.get();
    for (auto& [voice, playing] : voices_) Sound(playing);
  }
}

void Mixer::Sound(Playing& playing) {
  if (device_) playing.channel = device_->Play(playing.clip, playing.loop);
  ApplyPause(playing);
}

void Mixer::ApplyPause(const Playing& playing) {
  // Either reason holds the channel, so ending the suspension leaves a voice that was paused by
  // itself still paused.
  if (playing.channel) device_->SetPaused(*playing.channel, playing.paused || suspended_);
}

}  // namespace Engine
