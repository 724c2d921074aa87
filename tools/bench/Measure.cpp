#include "bench/Measure.h"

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

double CpuMilliseconds() { return 1000.0 * std::clock() / CLOCKS_PER_SEC; }
double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }
double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace Tolvan::Bench
