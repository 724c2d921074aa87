/*
 * Turns the bytes of an Ogg Vorbis file into a clip and works out its length without decoding it,
 * from the sample rate at the front and the sample count at the back. Malformed bytes throw from
 * the constructor.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Error.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

uint64_t LittleEndian(std::string_view bytes, size_t offset, size_t count) {
  if (offset + count > bytes.size()) throw Error("the sound is cut short");
  uint64_t value = 0;
  while (count-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + count]);
  return value;
}

// The first packet states the sample rate, and the last page how many samples the stream has reached.
float ReadLength(std::string_view bytes) {
  // Counted from the start of the "\1vorbis" marker and of the page's "OggS". The marks below
  // state their size because they contain a null character.
  constexpr size_t kRateInHeader = 12, kSamplesInPage = 6;
  constexpr std::string_view kLastPage{"OggS\0\4", 6}, kLastPageContinued{"OggS\0\5", 6};
  const size_t header = bytes.find("\1vorbis");
  if (!bytes.starts_with("OggS") || header == bytes.npos) throw Error("not an Ogg Vorbis sound");
  size_t lastPage = bytes.rfind(kLastPage);
  if (lastPage == bytes.npos) lastPage = bytes.rfind(kLastPageContinued);
  if (lastPage == bytes.npos) throw Error("the sound is cut short");
  const uint64_t rate = LittleEndian(bytes, header + kRateInHeader, 4);
  if (rate == 0) throw Error("the sound has no sample rate");
  // 441000 samples at a rate of 44100 make 10 seconds.
  return static_cast<float>(LittleEndian(bytes, lastPage + kSamplesInPage, 8)) / static_cast<float>(rate);
}

}  // namespace

REGISTER_ASSET(AudioClip);

// Relies on bytes_ being declared before length_: the length is read from the member, as the
// parameter has been moved from.
AudioClip::AudioClip(std::string bytes) : bytes_(std::move(bytes)), length_(ReadLength(bytes_)) {}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& address) {
  // An empty address or a bare folder means that no sound was named, so it gives null without a
  // report.
  const bool unnamed = address.empty() || address.ends_with('/');
  if (unnamed) return nullptr;
  if (Assets::Exists(Assets::WithExtension(address, kExtension))) return Assets::Load<AudioClip>(address);
  Service<Mixer>().ReportMissing(address);
  return nullptr;
}

}  // namespace Engine
