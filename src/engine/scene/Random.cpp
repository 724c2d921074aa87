/*
 * Draws random numbers from one generator kept as a world service.
 */
#include "engine/scene/Random.h"

#include <random>

#include "engine/scene/World.h"

namespace Engine::Random {
namespace {

struct Generator {
  std::mt19937_64 bits{0};
};

}  // namespace

void Seed(uint64_t seed) { Service<Generator>().bits.seed(seed); }

int Int(int min, int max) {
  // The distribution includes its upper bound, hence max - 1. An empty range draws nothing,
  // leaving the sequence unmoved.
  return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Service<Generator>().bits);
}

float Float(float min, float max) {
  constexpr int kSteps = 1 << 24;
  return std::lerp(min, max, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

}  // namespace Engine::Random
