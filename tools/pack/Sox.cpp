/*
 * Hands samples to sox as raw 32-bit floats and takes back either samples or an Ogg file. Both
 * public functions go through Run, which builds the command line.
 */
#include "pack/Sox.h"

#include <cstring>

#include "pack/Program.h"

namespace Pack {
namespace {

std::string Run(const Samples& samples, const char* outputType, const std::vector<std::string>& effects) {
  const std::string rate = std::to_string(kSampleRate);
  // Raw floats have no header, so rate and channels are spelt out. The effects have to follow the
  // output's "-".
  std::vector<std::string> words{"sox", "-R", "-V1",      "-t", "f32", "-r", rate, "-c", "1",
                                 "-",   "-t", outputType, "-r", rate,  "-c", "1",  "-"};
  words.insert(words.end(), effects.begin(), effects.end());
  const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
  return RunProgram(std::move(words), bytes);
}

}  // namespace

Samples Sox::Apply(const Samples& samples, const std::vector<std::string>& effects) {
  const std::string bytes = Run(samples, "f32", effects);
  // Effects can change the length, so the size comes from the bytes returned.
  Samples result(bytes.size() / sizeof(float));
  if (!result.empty()) std::memcpy(result.data(), bytes.data(), result.size() * sizeof(float));
  return result;
}

std::string Sox::EncodeOgg(const Samples& samples) { return Run(samples, "ogg", {}); }

}  // namespace Pack
