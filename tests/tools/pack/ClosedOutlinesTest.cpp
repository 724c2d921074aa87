#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Picture.h"
#include "tools/pack/Flattened.h"

namespace Pack {
namespace {

using testing::HasSubstr;
using testing::Not;

// Between the shapes as they are written and as they are packed, premultiplied, since the colour of what can hardly be
// seen is noise. The shapes' colours are written as the packer writes them.
int LargestDifference(const std::string& shapes) {
  const Engine::Bitmap before = Engine::Picture(kPictureOpening + shapes + "</svg>").Rasterise(120, 120);
  const Engine::Bitmap after = Engine::Picture(Flattened(shapes)).Rasterise(120, 120);
  int largest = 0;
  for (size_t at = 0; at < before.pixels.size(); ++at) {
    const Engine::Pixel a = before.pixels[at].Premultiplied(), b = after.pixels[at].Premultiplied();
    largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
  }
  return largest;
}

TEST(ClosedOutlinesTest, WhatClosesOnItsStartIsGivenAsOpenPathData) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<circle cx="50" cy="50" r="10"/>)", R"(<path d="M60 50C)"},
      {R"(<ellipse cx="50" cy="50" rx="20" ry="10"/>)", R"(<path d="M70 50C)"},
      {R"(<rect x="10" y="10" width="40" height="20" rx="5"/>)", R"(<path d="M15 10L45 10C)"},
      {R"(<path d="M50 20q30 30 0 60-30-30 0-60z"/>)", R"(<path d="M50 20C)"},
      {R"(<polygon points="0,0 10,0 10,10 0,0"/>)", R"(<path d="M0 0L10 0L10 10L0 0")"},
  };
  for (const auto& [shape, path] : cases) {
    SCOPED_TRACE(shape);
    const std::string packed = Flattened(shape);
    EXPECT_THAT(packed, HasSubstr(path));
    EXPECT_THAT(packed, Not(testing::ContainsRegex("[zZ]\"")));
  }
  // A close that draws a line of its own costs the rasteriser nothing, and stays as it was written.
  const std::pair<const char*, const char*> kept[] = {
      {R"(<rect x="10" y="10" width="40" height="20"/>)", R"(<rect height="20" width="40" x="10" y="10"/>)"},
      {R"(<path d="M0 0h10v10z"/>)", R"(<path d="M0 0h10v10z"/>)"},
      {R"(<polygon points="0,0 10,0 10,10"/>)", R"(<polygon points="0,0 10,0 10,10"/>)"},
      {R"(<path d="M0 0q10 10 20 0"/>)", R"(<path d="M0 0q10 10 20 0"/>)"},
  };
  for (const auto& [shape, packed] : kept) {
    SCOPED_TRACE(shape);
    EXPECT_THAT(Flattened(shape), HasSubstr(packed));
  }
}

TEST(ClosedOutlinesTest, TheOpenedShapesLookAsBefore) {
  // Strokes with corners where the outline closes, contours that go on after a close, and rounded corners.
  for (const char* shapes : {
           R"(<circle cx="50" cy="50" r="30" fill="#ffc93c" stroke="#33294d" stroke-width="6"/>)",
           R"(<path d="M50 10q40 40 0 80-40-40 0-80z" fill="#ffc93c" stroke="#33294d" stroke-width="8"/>)",
           R"(<path d="M10 10h30v30h-30v-30z l0 50h40l-40-50z" fill="#ffc93c" stroke="#33294d" stroke-width="4"/>)",
           R"(<rect x="10" y="20" width="80" height="50" rx="15" fill="none" stroke="#33294d" stroke-width="5"/>)",
           R"(<ellipse cx="50" cy="50" rx="40" ry="20" fill="#33294d" opacity="0.5"/>)",
       }) {
    SCOPED_TRACE(shapes);
    // Curves are flattened at slightly other points, which moves the very tip of a sharp corner by a hair.
    EXPECT_LE(LargestDifference(shapes), 16);
  }
}

}  // namespace
}  // namespace Pack
