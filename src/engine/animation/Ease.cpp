/*
 * Turns a share of time into a share of change through a table of curves that the enum indexes.
 * The rising curves are written out, and most of their out and in-out forms are derived from them
 * by templates. Eased settles both ends itself, so a curve need not be exact there.
 */
#include "engine/animation/Ease.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/scene/FieldValue.h"

namespace Engine {
namespace {

using Curve = float (*)(float);

float Linear(float t) { return t; }
float Hold(float) { return 0; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Negative until t is about 0.63, so the change first backs away: at 0.5 it is 0.25 * -0.35, about
// -0.09.
float Back(float t) { return t * t * (2.70158f * t - 1.70158f); }
float Elastic(float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kPi * 20 / 3); }

// One fall and three ever lower hops.
float Bounces(float t) {
  const float time = t * 2.75f;
  // A parabola that is lowest at `middle` and 1 at both borders of its hop: the first one gives 1
  // at time 1, 0.75 at 1.5 and 1 again at 2, so the pieces join without a jump.
  const auto hop = [time](float middle, float depth) { return (time - middle) * (time - middle) + 1 - depth; };
  if (time < 1) return time * time;
  if (time < 2) return hop(1.5f, 1 / 4.f);
  return time < 2.5f ? hop(2.25f, 1 / 16.f) : hop(2.625f, 1 / 64.f);
}

template <Curve In>
float Out(float t) {
  return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
  // Runs the curve at double pace and half height, then its mirror image: for Quad, 0.75 gives 1 -
  // 0.25 / 2 = 0.875.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedCurve {
  std::string_view name;
  Curve curve;
};

// In the order of the enum.
constexpr auto kCurves = std::to_array<NamedCurve>({
    {"linear", Linear},
    {"step", Hold},
    {"inSine", Sine},
    {"outSine", Out<Sine>},
    {"inOutSine", InOut<Sine>},
    {"inQuad", Quad},
    {"outQuad", Out<Quad>},
    {"inOutQuad", InOut<Quad>},
    {"inCubic", Cubic},
    {"outCubic", Out<Cubic>},
    {"inOutCubic", InOut<Cubic>},
    {"inBack", Back},
    {"outBack", Out<Back>},
    {"inOutBack", InOut<Back>},
    {"outElastic", Out<Elastic>},
    {"outBounce", Bounces},
});
// Compares only the number of entries; one in the wrong place would still compile and give another
// ease's curve.
static_assert(kCurves.size() == static_cast<size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float share) {
  if (share <= 0) return 0;
  return share >= 1 ? 1 : kCurves[static_cast<size_t>(ease)].curve(share);
}

Ease EaseNamed(std::string_view name) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (size_t i = 0; i < kCurves.size(); ++i)
    if (std::ranges::equal(kCurves[i].name, name, sameLetter)) return static_cast<Ease>(i);
  std::vector<std::string_view> names;
  for (const NamedCurve& entry : kCurves) names.push_back(entry.name);
  throw Error("no ease \"{}\"; there are {}", name, fmt::join(names, ", "));
}

void Read(const FieldValue& value, Ease& out) { out = EaseNamed(value.As<std::string>()); }

}  // namespace Engine
