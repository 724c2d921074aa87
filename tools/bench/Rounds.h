#pragma once

namespace Tolvan::Bench {

// Plays every level of the table in turn, three times over in one game, and prints the figures of frames and memory.
// With `details`, each level's own figures of the first round go to the standard error.
void MeasureRounds(bool details);

}  // namespace Tolvan::Bench
