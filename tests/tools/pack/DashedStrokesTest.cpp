#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "tools/pack/Flattened.h"

namespace Pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

std::vector<float> NumbersIn(const std::string& text) {
  std::vector<float> numbers;
  const std::regex number(R"(-?[0-9.]+(e-?[0-9]+)?)");
  for (auto found = std::sregex_iterator(text.begin(), text.end(), number); found != std::sregex_iterator(); ++found)
    numbers.push_back(std::stof(found->str()));
  return numbers;
}

std::string DashesOf(const std::string& packed) {
  std::smatch dashes;
  EXPECT_TRUE(std::regex_search(packed, dashes, std::regex(R"re(<path d="([^"]*)" fill="none"/>)re"))) << packed;
  return dashes[1];
}

TEST(DashedStrokesTest, CutsTheDashesIntoStrokesOfTheirOwn) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<line x2="50" stroke="ink" stroke-dasharray="10 5"/>)", "M0 0L10 0M15 0L25 0M30 0L40 0M45 0L50 0"},
      {R"(<line x2="50" stroke="ink" stroke-dasharray="10,5" stroke-dashoffset="-5"/>)",
       "M5 0L15 0M20 0L30 0M35 0L45 0"},
      // An odd list repeats; a dash goes round a corner.
      {R"(<polyline points="0,0 20,0 20,20" fill="none" stroke="ink" stroke-dasharray="10"/>)", "M0 0L10 0M20 0L20 10"},
      // The pattern runs on round a closed shape, from its corner.
      {R"(<g stroke="ink" stroke-dasharray="10 5"><rect width="20" height="10" fill="none"/></g>)",
       "M0 0L10 0M15 0L20 0L20 5M20 10L10 10M5 10L0 10L0 5"},
      // Dashes of no length are dots along the line.
      {R"(<path d="M0 0h50" stroke="ink" stroke-linecap="round" stroke-dasharray="0 20"/>)",
       "M0 0l0.01 0M20 0l0.01 0M40 0l0.01 0"},
  };
  for (const auto& [shape, dashes] : cases) {
    SCOPED_TRACE(shape);
    const std::string packed = Flattened(shape);
    EXPECT_EQ(DashesOf(packed), dashes);
    EXPECT_THAT(packed, AllOf(Not(HasSubstr("dasharray")), Not(HasSubstr("dashoffset"))));
  }
}

TEST(DashedStrokesTest, CurvesAreDashedAlongTheirLength) {
  // A circle of 2 pi 10 in its own units is four dashes of 10 from its right, going down first, the last cut short.
  const std::string circle = DashesOf(Flattened(
      R"svg(<circle cx="50" cy="50" r="10" fill="none" stroke="ink" stroke-dasharray="10 10" transform="scale(2)"/>)svg"));
  const std::vector<float> starts = NumbersIn(std::regex_replace(circle, std::regex("C[^M]*"), " "));
  ASSERT_EQ(starts.size(), 8u) << circle;
  for (int dash = 0; dash < 4; ++dash) {
    EXPECT_NEAR(starts[2 * dash], 50 + 10 * std::cos(2.f * dash), 0.02f);
    EXPECT_NEAR(starts[2 * dash + 1], 50 + 10 * std::sin(2.f * dash), 0.02f);
  }
  EXPECT_THAT(circle, testing::EndsWith(" 60 50"));

  // Half a turn clockwise on the page from the left: the dash ends a radian on, above the middle.
  const std::vector<float> arc =
      NumbersIn(DashesOf(Flattened(R"(<path d="M0 0a10 10 0 0 1 20 0" stroke="ink" stroke-dasharray="10 100"/>)")));
  EXPECT_NEAR(arc[arc.size() - 2], 10 - 10 * std::cos(1.f), 0.02f);
  EXPECT_NEAR(arc.back(), -10 * std::sin(1.f), 0.02f);
}

TEST(DashedStrokesTest, KeepsTheFillBelowTheDashes) {
  const std::string packed =
      Flattened(R"(<circle cx="5" r="4" fill="sun" stroke="ink" stroke-dasharray="1 1" opacity="0.5"/>)");
  EXPECT_THAT(packed, HasSubstr(R"(<g fill="#ffc93c" opacity="0.5" stroke="#33294d"><path d="M9 0C)"));
  EXPECT_THAT(packed, HasSubstr(R"( stroke="none"/><path d="M9 0C)"));
}

TEST(DashedStrokesTest, WhatCannotBeDashedIsDrawnSolid) {
  for (const char* shape : {R"(<line x2="50" stroke="ink" stroke-dasharray="none"/>)",
                            R"(<line x2="50" stroke="ink" stroke-dasharray="0 0"/>)",
                            R"(<line x2="50" stroke="ink" stroke-dasharray="5 -1"/>)",
                            R"(<g stroke-dasharray="5 5"><line x2="50"/></g>)"}) {
    SCOPED_TRACE(shape);
    EXPECT_THAT(Flattened(shape), AllOf(HasSubstr(R"(x2="50"/>)"), Not(HasSubstr("dash")), Not(HasSubstr("<path"))));
  }
}

}  // namespace
}  // namespace Pack
