#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "pack/SvgFlattener.h"

namespace Pack {

inline constexpr const char* kPictureOpening = R"(<svg viewBox="0 0 100 100">)";

// The picture of these shapes, in a box of 100 by 100, as the game is given it.
inline std::string Flattened(const std::string& shapes) {
  Problems problems;
  const XmlElement svg = ParseXml(kPictureOpening + shapes + "</svg>", "art/shapes.svg");
  std::string out;
  SvgFlattener([](const std::string&, Source) -> const XmlElement& { throw std::logic_error("places nothing"); },
               problems)
      .Flatten(svg)
      .WriteTo(out);
  EXPECT_THAT(problems.Lines(), testing::IsEmpty());
  return out;
}

}  // namespace Pack
