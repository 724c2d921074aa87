#pragma once

#include <string_view>
#include <vector>

#include "pack/Value.h"

namespace Pack {

// The shapes of a mouth that a layer can be sung through; "m" is a hum.
inline constexpr std::string_view kVowels = "aeioum";

// What a recipe calls a wave: an instrument, as a sum of sines.
struct Timbre {
  struct Partial {
    // Of the note's pitch.
    double ratio;
    double level;
    // How many times faster than the note it dies away.
    double damping = 1;
  };

  // Throws for an unknown name.
  static const Timbre& Named(const Value& name);
  bool IsNoise() const { return partials.empty(); }

  std::vector<Partial> partials;
  double attack = 0.004;
  // The seconds in which a struck note dies away; 0 for one that is held.
  double ring = 0;
};

}  // namespace Pack
