#pragma once

#include "pack/Timbre.h"
#include "pack/Value.h"

namespace Pack {

// Times are in seconds and pitches in hertz.
struct Note {
  double start = 0, length = 0;
  // It glides through these; none for noise of no pitch.
  std::vector<double> pitches;
};

struct SoundLayer {
  const Timbre* timbre = nullptr;
  std::vector<Note> notes;
  // Where its last note or rest ends.
  double length = 0;
  double attack = 0, ring = 0;
  // In semitones.
  double vibrato = 0;
  std::string vowels;
  double gainDb = 0;
  // Arguments for sox.
  std::vector<std::string> effects;
};

struct SoundRecipe {
  // From a recipe whose `like` has been resolved. Throws a Problem.
  static SoundRecipe Parse(const Value& recipe);

  std::vector<SoundLayer> layers;
  bool loop = false;
  double volumeDb = 0;
};

}  // namespace Pack
