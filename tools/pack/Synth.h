#pragma once

#include "pack/SoundRecipe.h"
#include "pack/Sox.h"

namespace Pack {

// Plays a recipe's layers, each through its sox effects, and mixes them to the loudness that all clips share.
Samples Synthesise(const SoundRecipe& recipe);

}  // namespace Pack
