#include "pack/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace Pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRelease = 0.03, kVibratoRate = 6.5, kHighestPartial = 12000;
// A ringing note ends 60 dB down.
constexpr double kRingFall = 6.9;
// Neither a clip's peak nor its mean power may pass these, so that a held note is no louder than a struck one.
constexpr double kPeakDb = -6, kPowerDb = -20, kLoopDb = -5;
constexpr float kSilence = 0.001f;

// The three resonances of each of kVowels.
constexpr std::array<double, 3> kFormants[] = {{850, 1300, 2800}, {550, 2000, 2700}, {320, 2500, 3200},
                                               {500, 880, 2700},  {340, 750, 2500},  {240, 260, 1100}};

double FromDb(double db) { return std::pow(10, db / 20); }
size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// A two-pole band-pass whose centre may move while it sounds.
class Resonator {
 public:
  double Filter(double input, double hertz, double sharpness) {
    const double g = std::tan(std::numbers::pi * std::min(hertz, kHighestPartial) / kSampleRate);
    const double band = (band_ + g * (input - low_)) / (1 + g * (g + 1 / sharpness));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    return band / sharpness;
  }

 private:
  double band_ = 0, low_ = 0;
};

// Between `count` evenly spaced points, `share` of the way along them.
template <class Point>
double Along(size_t count, double share, Point point) {
  const double place = std::min(share, 1.0) * static_cast<double>(count - 1);
  const auto before = static_cast<size_t>(place);
  return std::lerp(point(before), point(std::min(before + 1, count - 1)), place - static_cast<double>(before));
}

class Voice {
 public:
  Voice(const SoundLayer& layer, const Note& note, std::minstd_rand& random)
      : layer_(layer), note_(note), random_(random) {}

  double Length() const { return layer_.ring > 0 ? layer_.ring + layer_.attack : note_.length + kRelease; }

  // Called once for each sample in turn.
  double Next(double time) {
    const double fall = layer_.ring > 0 ? std::max(0.0, time - layer_.attack) * kRingFall / layer_.ring : 0;
    const double sample = layer_.timbre->IsNoise() ? Noise(time) * std::exp(-fall) : Tone(time, fall);
    const double envelope = std::min(1.0, time / layer_.attack) * std::clamp((Length() - time) / kRelease, 0.0, 1.0);
    return Sung(sample, time) * envelope;
  }

 private:
  double Pitch(double time) const {
    const double octaves =
        Along(note_.pitches.size(), time / note_.length, [&](size_t i) { return std::log2(note_.pitches[i]); });
    return std::exp2(octaves + layer_.vibrato / 12 * std::sin(kTurn * kVibratoRate * time));
  }

  double Tone(double time, double fall) {
    const double pitch = Pitch(time);
    phase_ += kTurn * pitch / kSampleRate;
    double sum = 0;
    for (const auto& [ratio, level, damping] : layer_.timbre->partials) {
      // A partial fades as it nears the limit, so that a glide does not click.
      const double room = std::clamp((kHighestPartial - pitch * ratio) / 2000, 0.0, 1.0);
      if (room > 0) sum += room * level * std::exp(-fall * damping) * std::sin(phase_ * ratio);
    }
    return sum;
  }

  double Noise(double time) {
    const double white = std::uniform_real_distribution(-1.0, 1.0)(random_);
    return note_.pitches.empty() ? white : hiss_.Filter(white, Pitch(time), 2);
  }

  double Sung(double sample, double time) {
    if (layer_.vowels.empty()) return sample;
    double sum = 0;
    for (size_t formant = 0; formant < mouth_.size(); ++formant) {
      const double hertz = Along(layer_.vowels.size(), time / note_.length,
                                 [&](size_t i) { return kFormants[kVowels.find(layer_.vowels[i])][formant]; });
      sum += mouth_[formant].Filter(sample, hertz, 6);
    }
    return sum;
  }

  const SoundLayer& layer_;
  const Note& note_;
  std::minstd_rand& random_;
  double phase_ = 0;
  Resonator hiss_;
  std::array<Resonator, 3> mouth_;
};

float Peak(const Samples& samples) {
  float peak = kSilence * kSilence;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Samples& samples, double factor) {
  for (float& sample : samples) sample *= static_cast<float>(factor);
}

// At a peak of 1, so that `gain` alone balances the layers.
Samples Play(const SoundLayer& layer) {
  std::minstd_rand random;
  Samples samples;
  for (const Note& note : layer.notes) {
    Voice voice(layer, note, random);
    const size_t start = SampleAt(note.start), count = SampleAt(voice.Length());
    samples.resize(std::max(samples.size(), start + count));
    for (size_t i = 0; i < count; ++i)
      samples[start + i] += static_cast<float>(voice.Next(static_cast<double>(i) / kSampleRate));
  }
  if (!layer.effects.empty()) {
    // Room for an effect to grow louder and to ring on.
    Scale(samples, 0.25 / Peak(samples));
    samples.resize(samples.size() + SampleAt(2));
    samples = Sox::Apply(samples, layer.effects);
  }
  Scale(samples, 1 / Peak(samples));
  while (!samples.empty() && std::abs(samples.back()) < kSilence) samples.pop_back();
  return samples;
}

}  // namespace

Samples Synthesise(const SoundRecipe& recipe) {
  Samples mix(std::max<size_t>(1, SampleAt(std::ranges::max(recipe.layers, {}, &SoundLayer::length).length)));
  for (const SoundLayer& layer : recipe.layers) {
    Samples samples = Play(layer);
    Scale(samples, FromDb(layer.gainDb));
    // What rings past the end of a loop sounds into its start, so that there is no seam.
    if (!recipe.loop) mix.resize(std::max(mix.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) mix[i % mix.size()] += samples[i];
  }

  double energy = kSilence * kSilence;
  for (const float sample : mix) energy += sample * sample;
  const double power = std::sqrt(energy / static_cast<double>(mix.size()));
  const double level = std::min(FromDb(kPeakDb) / Peak(mix), FromDb(kPowerDb) / power);
  Scale(mix, level * FromDb(recipe.volumeDb + (recipe.loop ? kLoopDb : 0)));
  return mix;
}

}  // namespace Pack
