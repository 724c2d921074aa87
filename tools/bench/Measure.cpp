#include "bench/Measure.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

namespace Tolvan::Bench {
namespace {

double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  return NAN;
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
  if (samples.empty()) return NAN;
  std::ranges::sort(samples);
  return samples[static_cast<size_t>(std::ceil(share * samples.size())) - 1];
}

double CpuMilliseconds() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace Tolvan::Bench
