#include "pack/SvgDashes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <sstream>

#include "pack/Value.h"

namespace Pack {
namespace {

// Steps at which a curve is measured; a straight piece needs one.
constexpr int kCurveSteps = 32;
// A dash shorter than this is drawn this long, along the outline, so that round caps still make a dot of it.
constexpr float kShortestDash = 0.01f;

// The lengths along a piece at even steps of its parameter.
class Measured {
 public:
  explicit Measured(const Cubic& piece) : piece_(piece), lengths_{0} {
    const int steps = piece.straight ? 1 : kCurveSteps;
    for (int step = 1; step <= steps; ++step)
      lengths_.push_back(lengths_.back() + glm::distance(piece.At(static_cast<float>(step - 1) / steps),
                                                         piece.At(static_cast<float>(step) / steps)));
  }
  float Length() const { return lengths_.back(); }
  // The part of the piece between two lengths along it.
  Cubic Between(float from, float to) const { return piece_.Between(ParameterAt(from), ParameterAt(to)); }

 private:
  float ParameterAt(float length) const {
    if (Length() <= 0) return 0;
    const auto after = std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, length);
    const auto step = static_cast<float>(after - lengths_.begin() - 1);
    const float shareOfStep = (length - *(after - 1)) / std::max(*after - *(after - 1), 1e-9f);
    return std::clamp((step + shareOfStep) / static_cast<float>(lengths_.size() - 1), 0.f, 1.f);
  }

  const Cubic& piece_;
  std::vector<float> lengths_;
};

// Gathers the pieces of one dash, and writes it as a path of its own.
class DashWriter {
 public:
  void Add(const Cubic& piece, float length) {
    pieces_.push_back(piece);
    length_ += length;
  }
  void Finish() {
    if (pieces_.empty()) return;
    const Cubic& first = pieces_.front();
    if (length_ < kShortestDash) {
      const Engine::Vec2 step = first.Direction(0) * kShortestDash;
      text_ += fmt::format("M{:g} {:g}l{:g} {:g}", first.from.x, first.from.y, step.x, step.y);
    } else {
      AppendPathData(pieces_, text_);
    }
    pieces_.clear();
    length_ = 0;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::vector<Cubic> pieces_;
  float length_ = 0;
  std::string text_;
};

}  // namespace

std::optional<DashPattern> DashPattern::Read(const std::string& lengths, Source source) {
  DashPattern pattern;
  std::string text = lengths;
  std::ranges::replace(text, ',', ' ');
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "none" && pattern.lengths.empty()) return std::nullopt;
    const auto length = ParseNumber(word);
    if (!length) throw Problem(source, "stroke-dasharray: expected lengths, not \"{}\"", lengths);
    pattern.lengths.push_back(static_cast<float>(*length));
  }
  if (std::ranges::any_of(pattern.lengths, [](float length) { return length < 0; }) ||
      std::accumulate(pattern.lengths.begin(), pattern.lengths.end(), 0.f) <= 0)
    return std::nullopt;
  // An odd list is repeated, so that dashes and gaps alternate.
  if (pattern.lengths.size() % 2)
    pattern.lengths.insert(pattern.lengths.end(), pattern.lengths.begin(), pattern.lengths.end());
  return pattern;
}

std::string DashedPathData(const std::vector<Contour>& outline, const DashPattern& pattern) {
  const std::vector<float>& lengths = pattern.lengths;
  const float cycle = std::accumulate(lengths.begin(), lengths.end(), 0.f);
  DashWriter writer;
  for (const Contour& contour : outline) {
    // Where in the pattern the contour starts: even places are dashes, odd ones gaps.
    float into = std::fmod(pattern.offset, cycle);
    if (into < 0) into += cycle;
    size_t place = 0;
    while (into > 0 && into >= lengths[place]) {
      into -= lengths[place];
      place = (place + 1) % lengths.size();
    }
    float left = lengths[place] - into;

    for (const Cubic& piece : contour.pieces) {
      const Measured measured(piece);
      float at = 0;
      for (; left <= measured.Length() - at; left = lengths[place]) {
        if (place % 2 == 0) {
          writer.Add(measured.Between(at, at + left), left);
          writer.Finish();
        }
        at += left;
        place = (place + 1) % lengths.size();
      }
      if (place % 2 == 0 && at < measured.Length())
        writer.Add(measured.Between(at, measured.Length()), measured.Length() - at);
      left -= measured.Length() - at;
    }
    writer.Finish();
  }
  return writer.Take();
}

}  // namespace Pack
