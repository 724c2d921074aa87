#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

// The run's one generator. It starts from seed 0, so a run repeats exactly unless the app seeds it.
namespace Engine::Random {

void Seed(uint64_t seed);
// From `min` up to but without `max`; `min` when the range is empty.
int Int(int min, int max);
// Both bounds included.
float Float(float min, float max);

template <class List>
void Shuffle(List& list) {
  for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Int(0, i)]);
}

}  // namespace Engine::Random
