/*
 * Checks which node a point on the canvas hits when graphics overlap. One tree holds a large image
 * at the back and, over it, nodes that each change the answer in one way: by sorting order, mask,
 * rotation, opacity or being switched off. Points are then looked up by name, measured from the
 * canvas's centre.
 */
#include "engine/ui/HitTest.h"

#include "engine/base/Space.h"
#include "engine/ui/Image.h"
#include "support/WorldTest.h"

namespace Engine {
namespace {

using HitTestTest = WorldTest;

std::string NameAt(float x, float y) {
  const Node* node = HitTest(Vec2{x, y} + kCanvasSize / 2.f);
  return node ? node->name : "nothing";
}

TEST_F(HitTestTest, FindsTheTopmostGraphicThatCatchesHits) {
  Node& root = Build(R"({"name": "Root", "components": {"Canvas": {"fitsScreen": true}}, "children": [
    {"name": "Back", "size": [2000, 2000], "components": {"Image": {}}},
    {"name": "Lifted", "at": [200, 0], "size": [50, 50], "components": {"Image": {}, "Canvas": {"sortingOrder": 1}}},
    {"name": "DrawnHigh", "at": [-200, 0], "size": [50, 50],
     "components": {"Image": {}, "Canvas": {"sortingOrder": 1, "sortsHits": false}}},
    {"name": "Clear", "size": [600, 100], "opacity": 0, "components": {"Image": {"color": "clear"}}},
    {"name": "Window", "at": [0, 300], "size": [100, 100], "components": {"Mask": {}}, "children": [
      {"name": "Masked", "size": [400, 400], "components": {"Image": {}}}]},
    {"name": "Turned", "at": [0, -300], "size": [300, 20], "angle": 90, "components": {"Image": {}}},
    {"name": "Ghost", "size": [900, 900], "components": {"Image": {"catchesHits": false}}},
    {"name": "Off", "size": [900, 900], "components": {"Image": {"enabled": false}}},
    {"name": "Hidden", "size": [900, 900], "active": false, "components": {"Image": {}}},
    {"name": "Flat", "size": [900, 900], "scale": [0, 1], "components": {"Image": {}}}]})");
  // Full transparency does not stop a hit, while the four larger nodes listed after Clear are all
  // passed over.
  EXPECT_EQ(NameAt(0, 0), "Clear");
  EXPECT_EQ(NameAt(200, 0), "Lifted");
  // Clear comes later than DrawnHigh and wins here, because a canvas with sortsHits off does not
  // lift its node for hits.
  EXPECT_EQ(NameAt(-200, 0), "Clear");
  EXPECT_EQ(NameAt(40, 300), "Masked");
  // Masked reaches x 200, but its window ends at 50.
  EXPECT_EQ(NameAt(60, 300), "Back");
  // Turned by 90 degrees, the 300 by 20 bar covers y from -450 to -150 and only 10 units to either
  // side.
  EXPECT_EQ(NameAt(0, -420), "Turned");
  EXPECT_EQ(NameAt(100, -300), "Back");
  EXPECT_EQ(NameAt(400, 0), "nothing") << "over the bars";
  root.scale = Vec2{0};
  EXPECT_EQ(NameAt(0, 0), "nothing");
}

}  // namespace
}  // namespace Engine
