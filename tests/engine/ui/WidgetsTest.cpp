/*
 * Checks how buttons, toggles, sliders, dropdowns and input fields answer to taps, drags and
 * typing. Each test places its widgets on the shared canvas, sends pointer or keyboard input at
 * positions counted from the centre, and collects what the widgets report in a string, list or
 * counter. Comparing the whole record at the end also catches a report too many, not just a
 * missing one.
 */
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/PointerTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using WidgetsTest = PointerTest;

TEST_F(WidgetsTest, AButtonLooksPressedWhileItWouldClickAndLeavesTheScaleAlone) {
  Node& node = Box("Button", {0, 0}, {100, 100});
  node.Add<Button>();
  Press({0, 0});
  // The scale is changed in the middle of the press to show that the pressed look lives in
  // drawScale alone. A button that saved and restored scale would undo this change.
  node.scale = Vec2(2);
  Step(30);
  EXPECT_LT(node.drawScale, 0.95f);
  // Off the button a release would not click, so the pressed look ends although the finger is
  // still down.
  MoveTo({300, 0});
  Step(10);
  EXPECT_EQ(node.drawScale, 1);
  EXPECT_THAT(node.scale, IsAt(2, 2));

  Release();
  Press({0, 0});
  node.SetActive(false);
  // No step comes between hiding and this check: the look must be reset at once, or the node would
  // come back shrunk.
  EXPECT_EQ(node.drawScale, 1);
}

TEST_F(WidgetsTest, AButtonThatIsNotInteractableSwallowsTheTapAndADisabledOnePassesItUp) {
  Node& outer = Box("Outer", {0, 0}, {200, 200});
  Button& inner = Box("Inner", {0, 0}, {100, 100}, &outer).Add<Button>();
  std::string clicks;
  outer.Add<Button>().onClick.Add(this, [&] { clicks += "outer "; });
  inner.onClick.Add(this, [&] { clicks += "inner "; });

  Tap({0, 0});
  inner.interactable = false;
  Tap({0, 0});
  inner.SetEnabled(false);
  Tap({0, 0});
  // The second tap leaves no entry: the inner button takes it without clicking. Only the third,
  // with the inner button disabled, reaches the outer one.
  EXPECT_EQ(clicks, "inner outer ");
}

TEST_F(WidgetsTest, AGroupKeepsExactlyOneToggleOn) {
  auto& group = canvas.Add<ToggleGroup>();
  auto& left = Box("Left", {-100, 0}, {100, 100}).Add<Toggle>();
  auto& right = Box("Right", {100, 0}, {100, 100}).Add<Toggle>();
  left.SetGroup(&group);
  right.SetGroup(&group);

  Tap({-100, 0});
  Tap({100, 0});
  // The second tap on the toggle that is already on must change nothing, as the group would be
  // left with none on. The same tap turns it off once allowSwitchOff is set.
  Tap({100, 0});
  EXPECT_TRUE(!left.IsOn() && right.IsOn());
  group.allowSwitchOff = true;
  Tap({100, 0});
  EXPECT_FALSE(right.IsOn());
}

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsEnds) {
  auto& slider =
      Build(R"({"name": "Slider", "size": [400, 60], "components": {"Image": {}, "Slider": {"handle": "Knob"}},
                           "children": [{"name": "Knob"}]})",
            &canvas)
          .Require<Slider>();
  std::vector<float> values;
  // Values are rounded to whole percents so that they can be compared exactly.
  slider.onValueChanged.Add(this, [&](float value) { values.push_back(std::round(value * 100)); });

  Press({-100, 0});
  MoveTo({300, 90});
  MoveTo({350, 90});
  // The slider spans -200 to 200, so -100 gives 100 / 400 = 25 percent, and 300 is held at the
  // end. Moving on to 350 leaves the value at 100, so there is no third report.
  EXPECT_THAT(values, ElementsAre(25, 100));
  // The knob stops at the slider's end and ignores the finger's height of 90.
  EXPECT_THAT(slider.handle->LocalPosition(), IsAt(200, 0));
}

TEST_F(WidgetsTest, ADropdownReportsEveryPickAndATapElsewhereOnlyClosesIt) {
  int clicksBehind = 0;
  Box("Behind", {0, 0}, {700, 1200}).Add<Button>().onClick.Add(this, [&] { ++clicksBehind; });
  Node& node = Build(R"({"name": "Dropdown", "size": [200, 80],
    "components": {"Image": {}, "Dropdown": {"list": "List", "caption": "Caption"}}, "children": [
      {"name": "Caption", "components": {"Label": {}}},
      {"name": "List", "children": [
        {"name": "Option", "at": [0, -100], "size": [200, 80], "components": {"Label": {"text": "One", "catchesHits": true}}},
        {"name": "Option", "at": [0, -200], "size": [200, 80], "components": {"Label": {"text": "Two", "catchesHits": true}}}]}]})",
                     &canvas);
  std::vector<int> picks;
  node.Require<Dropdown>().onValueChanged.Add(this, [&](int index) { picks.push_back(index); });

  // Every round opens the list, then taps the first option, the second, or a place outside. The
  // last lies on the button behind, which must not click: that tap is used up in closing the list,
  // and the pick stays "Two".
  for (const Vec2& second : {Vec2(0, -100), Vec2(0, -200), Vec2(300, 300)}) {
    Tap({0, 0});
    Tap(second);
    EXPECT_FALSE(node.Require("List").IsActive());
  }
  EXPECT_THAT(picks, ElementsAre(0, 1));
  EXPECT_EQ(node.Require<Label>("Caption").Text(), "Two");
  EXPECT_EQ(clicksBehind, 0);
}

TEST_F(WidgetsTest, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  auto& field = Box("Field", {0, 0}, {300, 80}).Add<InputField>();
  const auto type = [this](std::string_view text) {
    input.Type(text);
    Step();
  };
  type("before");
  Tap({0, 0});
  // The first backspace finds the field empty and does nothing; the second removes 卡 whole, though
  // it is three bytes long. The line break ends the typing, so "after" is dropped.
  type("\b10關卡\b1\nafter");
  EXPECT_EQ(field.Text(), "10關1");

  Tap({0, 0});
  // A tap outside the field takes the keyboard away just as the line break did.
  Tap({0, 300});
  type("elsewhere");
  EXPECT_EQ(field.Text(), "10關1");
}

}  // namespace
}  // namespace Engine
