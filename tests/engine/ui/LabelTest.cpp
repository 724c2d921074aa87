/*
 * Checks how a label fits its text into its node's box and where it draws the glyphs. Most tests
 * change the text, the box or a public field and then ask for the shown size, the line count or
 * overflow; no step is needed in between, as the answers follow the current values. The last test
 * reads the drawn quads instead.
 */
#include "engine/ui/Label.h"

#include "engine/render/DrawList.h"
#include "support/WorldTest.h"

using namespace Engine;

namespace {

class LabelTest : public WorldTest {
 protected:
  Label& Make(const std::string& text, Vec2 box) {
    Node& node = Node::Create("Label");
    node.SetSize(box);
    Label& label = node.Add<Label>();
    label.SetText(text);
    return label;
  }

  // The box around each quad that the label draws.
  static std::vector<Rect> Quads(Label& label) {
    DrawList list;
    // One pixel per unit and an origin at 500 let the quads be read relative to the label's centre
    // once 500 is taken off again.
    list.Begin({1000, 1000}, {}, 1);
    list.Place().toPixels.origin = {500, 500};
    label.Draw(list);
    std::vector<Rect> quads;
    const auto& vertices = list.Result().vertices;
    // A quad has four vertices, of which the first and third are opposite corners.
    for (size_t i = 0; i < vertices.size(); i += 4)
      quads.push_back({vertices[i].position - 500.f, vertices[i + 2].position - 500.f});
    return quads;
  }
};

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustAndSaysWhenThatIsNotEnough) {
  Label& label = Make("Short", {300, 50});
  EXPECT_EQ(label.ShownFontSize(), 36);

  label.SetText("Rather a longer line than that");
  EXPECT_THAT(label.ShownFontSize(), testing::AllOf(testing::Lt(36), testing::Gt(18)));
  EXPECT_FALSE(label.Overflows());
  EXPECT_LE(label.TextBounds().Size().x, 300);

  label.fontSizeMin = 30;
  EXPECT_EQ(label.ShownFontSize(), 30);
  EXPECT_TRUE(label.Overflows());

  // A box without size sets no limit: the text stays on one line at full size and does not count
  // as overflowing.
  label.GetNode().SetSize({0, 0});
  EXPECT_EQ(label.LineCount(), 1);
  EXPECT_EQ(label.ShownFontSize(), 36);
  EXPECT_FALSE(label.Overflows());
}

TEST_F(LabelTest, ShrinksALongWordBeforeItSplitsIt) {
  Label& label = Make("Watermelon", {150, 400});
  EXPECT_EQ(label.LineCount(), 1);
  label.autoSize = false;
  EXPECT_EQ(label.LineCount(), 2);
  // The box has height to spare, so it is the split word that counts as overflow.
  EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, ABoxOfThePreferredHeightHoldsTheTextUnshrunk) {
  Label& label = Make("誰把蛋藏起來了？你能找到它嗎？", {300, 10});
  // The preferred width is that of all 15 characters on one line, while the preferred height
  // allows for wrapping at the box's width, here to two lines.
  EXPECT_NEAR(label.PreferredSize().x, 15 * label.Advance(U'蛋'), 0.1);
  label.GetNode().SetSize({300, label.PreferredSize().y});
  EXPECT_EQ(label.ShownFontSize(), 36);
  EXPECT_EQ(label.LineCount(), 2);
}

TEST_F(LabelTest, InkStandsCentredWithItsOutlineAroundIt) {
  for (const char* text : {"H", "國", "ロ", "몸"}) {
    Label& label = Make(text, {200, 200});
    label.fontSize = 100;
    label.outlineWidth = 0.5f;
    const auto quads = Quads(label);
    ASSERT_EQ(quads.size(), 2u) << text;
    // The outline is drawn first so that the fill lies over it. At these settings it adds 10 units
    // on each side, hence 20 to the size.
    const Rect outline = quads[0], fill = quads[1];
    EXPECT_LT(glm::length(fill.Centre()), 5) << text;
    EXPECT_LT(glm::distance(outline.Centre(), fill.Centre()), 1) << text;
    EXPECT_LT(glm::distance(outline.Size(), fill.Size() + 20.f), 2) << text;
  }
}

}  // namespace
