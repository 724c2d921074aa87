#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pack/SvgOutline.h"

namespace Pack {

// The dashes and gaps of a stroke, from its start, in the shape's own units.
struct DashPattern {
  std::vector<float> lengths;
  float offset = 0;

  // None where the stroke is solid: "none", a negative length, or lengths that add up to nothing. Throws a Problem on
  // what is no list of numbers.
  static std::optional<DashPattern> Read(const std::string& lengths, Source source);
};

// Path data that draws each dash of the outline as a stroke of its own. The pattern starts afresh on each contour.
std::string DashedPathData(const std::vector<Contour>& outline, const DashPattern& pattern);

}  // namespace Pack
