#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace Tolvan::Bench {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The smallest sample that this share of them does not exceed.
template <class Sample>
double Percentile(std::vector<Sample> samples, double share) {
  if (samples.empty()) return NAN;
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(std::ceil(share * samples.size())) - 1];
}
// Of this process, all its threads together.
double CpuMilliseconds();
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Tolvan::Bench
