/*
 * Plays clips through SDL_mixer, either streamed as music or decoded whole onto a numbered
 * channel. Play picks the way, and the number it returns tells Stop, SetPaused and HasEnded which
 * of the two they act on. Decoded clips sit in a list ordered by their last play, and taken_
 * points into it to mark those that must not be freed.
 */
#include "engine/audio/SoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// SDL_mixer streams one clip at a time, beside its numbered channels. A loop this long counts as music and takes it.
constexpr int kStreamChannel = -1;
constexpr float kShortestMusic = 4;
// Clips that would not decode cost nothing, but are still kept so as not to be tried on every play.
constexpr size_t kMostKept = 64;

// Points into the clip's own bytes and copies nothing, so the clip must outlive the reader.
SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

std::nullopt_t Unplayable(const AudioClip& clip) {
  Log::Error("cannot play \"{}\": {}", clip.Address(), Mix_GetError());
  return std::nullopt;
}

}  // namespace

// SDL_mixer reads music while it plays, so the clip is held until the music is freed. It is
// declared before the music because the loader reads through it.
struct SoundDevice::Stream {
  explicit Stream(std::shared_ptr<AudioClip> source) : clip(source), music(Mix_LoadMUS_RW(Reader(*clip), 1)) {}
  ~Stream() { Mix_FreeMusic(music); }
  std::shared_ptr<AudioClip> clip;
  Mix_Music* music;
};

// Decoding ends within the constructor, so unlike a Stream this needs no clip afterwards. The
// chunk is null if decoding failed.
struct SoundDevice::Samples {
  explicit Samples(const AudioClip& clip) : chunk(Mix_LoadWAV_RW(Reader(clip), 1)) {}
  ~Samples() { Mix_FreeChunk(chunk); }
  size_t Bytes() const { return chunk ? chunk->alen : 0; }
  Mix_Chunk* chunk;
};

std::future<std::unique_ptr<SoundDevice>> SoundDevice::Open() {
  // SDL counts the users of its subsystems without a lock, so the one that audio shares is taken on this thread first.
  SDL_InitSubSystem(SDL_INIT_EVENTS);
  return std::async(std::launch::async, []() -> std::unique_ptr<SoundDevice> {
    const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (!opened) Log::Info("playing without sound: {}", Mix_GetError());
    SDL_TLSCleanup();  // SDL frees its error text only for the threads that it made itself.
    return std::unique_ptr<SoundDevice>(opened ? new SoundDevice : nullptr);
  });
}

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() {
  // Music and chunks are freed while the mixer is still open.
  stream_.reset();
  decoded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// If a 5 second loop is already streaming, a second one is decoded and gets a numbered channel.
std::optional<int> SoundDevice::Play(const std::shared_ptr<AudioClip>& clip, bool loop) {
  return loop && clip->Length() >= kShortestMusic && !stream_ ? PlayStreamed(clip) : PlayDecoded(clip, loop);
}

std::optional<int> SoundDevice::PlayStreamed(const std::shared_ptr<AudioClip>& clip) {
  auto stream = std::make_unique<Stream>(clip);
  if (!stream->music || Mix_PlayMusic(stream->music, -1) != 0) return Unplayable(*clip);
  stream_ = std::move(stream);
  return kStreamChannel;
}

std::optional<int> SoundDevice::PlayDecoded(const std::shared_ptr<AudioClip>& clip, bool loop) {
  const Samples& samples = Decoded(clip);
  if (!samples.chunk) return Unplayable(*clip);

  // The lowest free number is taken: with 0 and 2 in use it is 1. If all 8 of 8 are in use it is
  // 8, and the mixer grows to 9.
  int channel = 0;
  while (taken_.contains(channel)) ++channel;
  if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
  if (Mix_PlayChannel(channel, samples.chunk, loop ? -1 : 0) < 0) return Unplayable(*clip);
  // Marked before the trimming, which could otherwise drop the clip just started.
  taken_[channel] = &samples;
  DropUnplayedBeyondBudget();
  return channel;
}

SoundDevice::Samples& SoundDevice::Decoded(const std::shared_ptr<AudioClip>& clip) {
  const auto kept = std::ranges::find(decoded_, clip, &Kept::clip);
  if (kept != decoded_.end())
    decoded_.splice(decoded_.begin(), decoded_, kept);
  else
    decoded_.push_front({clip, std::make_unique<Samples>(*clip)});
  return *decoded_.front().samples;
}

void SoundDevice::DropUnplayedBeyondBudget() {
  const auto onChannel = [this](const Kept& kept) {
    return std::ranges::any_of(taken_, [&](const auto& taken) { return taken.second == kept.samples.get(); });
  };
  size_t bytes = DecodedBytes(), count = decoded_.size();
  // Walks from the least recently played end. Erasing gives the entry after the erased one, so the
  // next step back lands on its predecessor.
  for (auto kept = decoded_.end(); kept != decoded_.begin() && (bytes > kDecodedBudget || count > kMostKept);) {
    if (onChannel(*--kept)) continue;
    bytes -= kept->samples->Bytes();
    --count;
    kept = decoded_.erase(kept);
  }
}

size_t SoundDevice::DecodedBytes() const {
  size_t bytes = 0;
  for (const Kept& kept : decoded_) bytes += kept.samples->Bytes();
  return bytes;
}

void SoundDevice::Stop(int channel) {
  // Must come first, since SDL_mixer takes channel -1 to mean all of them and would halt every
  // decoded clip.
  if (channel == kStreamChannel) return stream_.reset();
  Mix_HaltChannel(channel);
  taken_.erase(channel);
}

void SoundDevice::SetPaused(int channel, bool paused) {
  if (channel == kStreamChannel)
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  else
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool SoundDevice::HasEnded(int channel) const { return channel != kStreamChannel && !Mix_Playing(channel); }

}  // namespace Engine
