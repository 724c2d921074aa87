#pragma once

#include <string>
#include <vector>

namespace Pack {

// One channel.
using Samples = std::vector<float>;
inline constexpr int kSampleRate = 44100;

// These run the program sox, and throw an Engine::Error with its complaint.
namespace Sox {

Samples Apply(const Samples& samples, const std::vector<std::string>& effects);
std::string EncodeOgg(const Samples& samples);

}  // namespace Sox
}  // namespace Pack
