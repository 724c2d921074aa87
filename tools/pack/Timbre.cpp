/*
 * Builds the table of instruments by name, each a list of partials with an attack and a ring. The
 * simple waves and several instruments take theirs from a formula, while the struck ones with
 * uneven ratios list them by hand.
 */
#include "pack/Timbre.h"

#include <cmath>
#include <map>

namespace Pack {
namespace {

// Every `step`th harmonic, the nth at a level of 1 / n^falloff.
std::vector<Timbre::Partial> Harmonics(int highest, int step, double falloff, double damping = 0) {
  // Harmonics(9, 2, 2) gives the ratios 1, 3, 5, 7 and 9 at the levels 1, 1/9, 1/25, 1/49 and
  // 1/81. With a damping of 0.4, the third harmonic dies away 1 + 0.4 * 2 = 1.8 times as fast as
  // the first.
  std::vector<Timbre::Partial> partials;
  for (int n = 1; n <= highest; n += step) partials.push_back({1.0 * n, std::pow(n, -falloff), 1 + damping * (n - 1)});
  return partials;
}

}  // namespace

const Timbre& Timbre::Named(const Value& name) {
  // Built on the first call and kept until the program ends, so the returned references stay
  // valid. After the partials come attack and ring, which keep their defaults when left out. Noise
  // must have no partials, as that is how IsNoise knows it.
  static const std::map<std::string_view, Timbre> kTimbres{
      {"sine", {Harmonics(1, 1, 1)}},
      {"triangle", {Harmonics(9, 2, 2)}},
      {"square", {Harmonics(15, 2, 1)}},
      {"saw", {Harmonics(32, 1, 1)}},
      {"noise", {}},
      {"flute", {Harmonics(4, 1, 2.4), 0.04}},
      {"brass", {Harmonics(10, 1, 1.1), 0.03}},
      {"strings", {Harmonics(12, 1, 1.5), 0.15}},
      {"piano", {Harmonics(7, 1, 1.6, 0.4), 0.004, 1.8}},
      {"pluck", {Harmonics(10, 1, 1.2, 0.7), 0.002, 0.9}},
      {"marimba", {{{1, 1}, {4, 0.3, 3}, {9.9, 0.06, 8}}, 0.002, 0.6}},
      {"bell", {{{1, 1}, {2, 0.35, 1.5}, {3, 0.15, 2}, {5.4, 0.08, 4}}, 0.002, 1.2}},
      {"metal", {{{1, 1}, {1.59, 0.7, 1.2}, {2.76, 0.6, 1.5}, {4.07, 0.4, 2}, {5.4, 0.3, 3}}, 0.001, 0.7}},
      {"wood", {{{1, 1}, {2.3, 0.5, 1.6}, {3.9, 0.25, 2.5}}, 0.001, 0.12}},
  };
  if (const auto timbre = kTimbres.find(name.Text()); timbre != kTimbres.end()) return timbre->second;
  std::vector<std::string_view> names;
  for (const auto& [known, timbre] : kTimbres) names.push_back(known);
  throw Problem(name.source, "unknown wave \"{}\" (known: {})", name.text, fmt::join(names, ", "));
}

}  // namespace Pack
