#pragma once

#include <chrono>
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
double Percentile(std::vector<double> samples, double share);
// Of this process, all its threads together.
double CpuMilliseconds();
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace Tolvan::Bench
