#pragma once

#include <memory>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

// An Ogg Vorbis sound. It stays compressed until a device has to play it.
class AudioClip final : public Asset {
 public:
  static constexpr std::string_view kExtension = ".ogg";
  explicit AudioClip(std::string bytes);

  // A game can do without a sound: a missing one is a warning, kept in Mixer::MissingClips, and gives null.
  static std::shared_ptr<AudioClip> Find(const std::string& address);

  // In seconds.
  float Length() const { return length_; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  float length_;
};

}  // namespace Engine
