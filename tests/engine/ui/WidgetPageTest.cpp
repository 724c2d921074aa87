/*
 * Draws one page holding the common widgets, works them through simulated input and checks the
 * colours on the screen. The page is a JSON tree whose positions are measured from the canvas's
 * centre, the same units in which the test taps and reads pixels. Every spot checked is tied to
 * the numbers in that tree, so moving or resizing a widget means working out its spots again. The
 * steps build on each other, because the second look checks what all the earlier input has left
 * behind.
 */
#include "engine/input/EventSystem.h"
#include "engine/ui/Label.h"
#include "support/GlTest.h"

namespace Engine {
namespace {

constexpr char kPage[] =
    R"({"name": "Page", "size": [750, 1334], "components": {"Image": {"color": "paper"}}, "children": [
  {"name": "Scripts", "at": [0, 500], "size": [680, 260], "components": {"VerticalLayoutGroup": {}}, "children": [
    {"name": "en", "size": [680, 64], "components": {"Label": {"text": "Look <color=coral>again</color> <sprite=2>"}}},
    {"name": "tw", "size": [680, 64], "components": {"Label": {"text": "再看一眼，換個角度想。"}}},
    {"name": "kr", "size": [680, 64], "components": {"Label": {"text": "다시 보고 다르게 생각해요."}}},
    {"name": "jp", "size": [680, 64], "components": {"Label": {"text": "よく見て、ひらめこう。"}}}]},
  {"name": "Button", "at": [-130, 290], "size": [400, 100],
   "components": {"Image": {"color": "coral", "radius": 30}, "Button": {}}, "children": [
    {"name": "Label", "components": {"Label": {"text": "Button", "color": "white"}}}]},
  {"name": "Toggle", "at": [230, 290], "size": [100, 100],
   "components": {"Image": {"radius": 30}, "Toggle": {"graphic": "Check"}}, "children": [
    {"name": "Check", "size": [60, 60], "components": {"Image": {"color": "teal", "radius": 30}}}]},
  {"name": "Slider", "at": [0, 170], "size": [600, 40],
   "components": {"Image": {"radius": 20}, "Slider": {"fill": "Fill", "handle": "Knob"}}, "children": [
    {"name": "Fill", "size": [0, 40], "components": {"Image": {"color": "sun", "radius": 20}}},
    {"name": "Knob", "size": [70, 70], "components": {"Image": {"color": "ink", "radius": 35}}}]},
  {"name": "Field", "at": [-180, 50], "size": [300, 90],
   "components": {"Image": {"radius": 20}, "InputField": {"label": "Text"}}, "children": [
    {"name": "Text", "size": [280, 80], "components": {"Label": {}}}]},
  {"name": "View", "at": [-180, -300], "size": [300, 500],
   "components": {"Image": {"radius": 80}, "Mask": {}, "ScrollView": {}}, "children": [
    {"name": "Content", "at": [0, -200], "size": [300, 900], "components": {"VerticalLayoutGroup": {}}, "children": [
      {"name": "Row", "size": [300, 300], "components": {"Image": {"color": "sky"}}},
      {"name": "Row", "size": [300, 300], "components": {"Image": {"color": "leaf"}}},
      {"name": "Row", "size": [300, 300], "components": {"Image": {"color": "sun"}}}]}]},
  {"name": "Robot", "at": [150, -450], "size": [120, 160], "components": {"Image": {"color": "teal", "radius": 30},
   "SkeletonView": {"start": "wave", "loop": false, "animations": {"wave": {"Arm.angle": {"0": 0, "0.5": 90}}}}},
   "children": [
    {"name": "Head", "at": [0, 130], "size": [90, 90], "components": {"Image": {"color": "teal", "radius": 45}}},
    {"name": "Arm", "at": [50, 50], "size": [30, 130], "pivot": [0.5, 1],
     "components": {"Image": {"color": "ink", "radius": 15}}}]},
  {"name": "Dropdown", "at": [180, 50], "size": [300, 90],
   "components": {"Image": {"radius": 20}, "Dropdown": {"list": "List", "caption": "Caption"}}, "children": [
    {"name": "Caption", "components": {"Label": {}}},
    {"name": "List", "at": [0, -140], "size": [300, 170],
     "components": {"Image": {"color": "sky", "radius": 20}}, "children": [
      {"name": "Option", "at": [0, 40], "size": [300, 80], "components": {"Label": {"text": "English"}}},
      {"name": "Option", "at": [0, -40], "size": [300, 80], "components": {"Label": {"text": "日本語"}}}]}]}]})";

// These repeat by value the colours that the page asks for by name, so the two have to change
// together. Labels without a colour are expected in ink.
constexpr uint32_t kPaper = 0xfff6e5, kInk = 0x33294d, kSun = 0xffc93c, kCoral = 0xff6b5e, kTeal = 0x1fb8a6,
                   kSky = 0xbfe8ff;

class WidgetPageTest : public GlTest {
 protected:
  void Tap(Vec2 at) {
    // Input takes positions from the canvas's corner, so half its size is added to coordinates
    // counted from the centre.
    input.Press(0, at + kCanvasSize / 2.f);
    input.Release(0);
    Step();
  }
  // Looks through the node's bounds one canvas unit at a time and stops at the first exact match.
  // Edge pixels blended with the background do not count, so a stroke has to cover some pixel
  // fully.
  bool HasInk(const Node& node) const {
    const Rect bounds = node.WorldBounds();
    // World bounds are turned into canvas units, as ColorAt is asked in those.
    const Vec2 from = bounds.min * kCanvasUnitsPerWorldUnit, to = bounds.max * kCanvasUnitsPerWorldUnit;
    for (float y = from.y; y < to.y; ++y)
      for (float x = from.x; x < to.x; ++x)
        if (ColorAt(x, y) == kInk) return true;
    return false;
  }

  Input& input = Service<Input>();
};

TEST_F(WidgetPageTest, DrawsWhatThePlayerHasDoneToEveryWidget) {
  canvas.Add<EventSystem>();
  const Node& page = Build(kPage, &canvas);
  Step();
  Tap({230, 290});
  // The slider runs from x -300 to 300, so a tap at 100 sets it to two thirds: the fill then
  // covers -100 and the knob stands at 100.
  Tap({100, 170});
  // The field has to be tapped before typing, since it takes text only while it has the keyboard.
  Tap({-180, 50});
  input.Type("1001");
  // The wheel acts on what lies under the pointer, so the pointer is first moved over the view.
  input.Move(0, Vec2(-180, -300) + kCanvasSize / 2.f);
  input.TurnWheel(-1);
  // Long enough for the scroll to settle and for the robot's half-second wave to reach its end,
  // where it stays because it does not loop.
  Wait(1);
  // A second pointer holds the button while the first stays over the view.
  input.Press(1, Vec2(-130, 290) + kCanvasSize / 2.f);
  Wait(0.2f);
  Look();
  // The button's left edge is at -130 - 200 = -330. The spot lies 4 units inside it, so paper
  // shows there once the button has shrunk by more than 2 percent.
  EXPECT_THAT(ColorAt(-326, 290), IsColor(kPaper)) << "the held button has shrunk";
  input.Release(1);
  Tap({180, 50});
  // The dropdown is opened last and left open, as a tap elsewhere would close it. The wait also
  // gives the released button time to grow back.
  Wait(0.2f);
  Look();

  for (const Node* label : page.Require("Scripts").Children()) EXPECT_TRUE(HasInk(*label)) << label->name;
  EXPECT_TRUE(HasInk(page.Require("Field")));
  // The view's top is at y -50, so y -530 is 480 units down, in the leaf row until the content has
  // moved by at least 120. The mask's corner spot is 5 units in from both sides, outside a
  // rounding of 80. The arm hangs from (200, -400); turned by 90 degrees it points right and
  // reaches x 330.
  const std::tuple<const char*, Vec2, uint32_t> spots[] = {
      {"the released button's edge", {-326, 290}, kCoral},
      {"the toggle's check", {230, 290}, kTeal},
      {"the slider's fill", {-100, 170}, kSun},
      {"its knob", {100, 170}, kInk},
      {"the open list", {50, -90}, kSky},
      {"the row scrolled into view", {-180, -530}, kSun},
      {"the mask's round corner", {-325, -545}, kPaper},
      {"below the mask", {-180, -570}, kPaper},
      {"the raised arm", {300, -400}, kInk},
  };
  for (const auto& [what, at, color] : spots) EXPECT_THAT(ColorAt(at.x, at.y), IsColor(color)) << what;
}

}  // namespace
}  // namespace Engine
