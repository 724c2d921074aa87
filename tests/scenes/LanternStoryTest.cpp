/*
 * Plays the lantern scene by its hat, its clues and its two candles, and checks what each step
 * reveals. A candle only works after five finds and when it is let go within a box, and then the
 * room turns dark and seven more clues appear. Drops are made by setting a node's position and
 * calling its end of drag, so no finger has to be simulated for them.
 */
#include "StoryTest.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {
namespace {

// Mira's sitting room, without its pictures. The first clue has no ring, as a careless template might leave it.
class LanternStoryTest : public StoryTest {
 protected:
  // The clues that must stay hidden until a candle is in the lantern.
  static constexpr const char* kThrown[] = {"itemFoot1", "itemFoot2", "itemGhost1", "itemGhost2",
                                            "itemPhoto", "itemWord",  "itemWord2"};

  LanternStoryTest() {
    Json note = Clue("itemPaper");
    // Takes out the second child, the ring that the others have under the name kuang.
    note["children"].erase(1);
    Nodes clues{note, Clue("itemGirl"), Clue("a"), Clue("b"), Clue("c")};
    for (const char* name : kThrown) clues.push_back(Clue(name));
    Nodes images;
    for (auto name : {"light", "dark", "girlDark", "girl1", "girl2"}) images.push_back(Piece(name));
    for (auto name : {"candle1", "candle2", "hatDrag"}) images.push_back(Piece(name, {"Image"}));
    const Json bg = Piece("bg", {"Image"}, {Piece("images", {}, images), Piece("Items", {}, clues)});
    const Json view = Piece("view", {}, {Piece("Viewport", {}, {Piece("Content", {}, {bg})})});
    Open({Scene("Room", "SceneOne1049", {view, Piece("window", {}, {Hidden(Prop("paper"))})})});
  }

  Node& Bg(const std::string& path) const { return At("Room/view/Viewport/Content/bg/" + path); }
  bool Shows(const std::string& item) const { return Bg("Items/" + item).Require<Image>().IsEnabled(); }
  void Find(const std::string& item) { Click(Bg("Items/" + item)); }
  // A candle let go with its anchored position there.
  void Drop(const std::string& candle, Vec2 at) {
    Bg("images/" + candle).anchoredPosition = at;
    // The event data is empty, so the position set above is all that the scene can judge by.
    Bg("images/" + candle).Require<DragItem>().OnEndDrag({});
    Step();
  }
};

TEST_F(LanternStoryTest, TheHatHidesTheHeadlampAndTheNoteOpensLarge) {
  EXPECT_FALSE(Shows("itemGirl"));
  // The hat is let go where it lies, and that is enough to take it off.
  Bg("images/hatDrag").Require<DragItem>().OnEndDrag({});
  EXPECT_TRUE(Shows("itemGirl"));
  EXPECT_FALSE(Bg("images/hatDrag").IsActive());
  EXPECT_TRUE(Bg("images/girl2").IsActive());
  EXPECT_FALSE(Bg("images/girl1").IsActive());

  Find("itemPaper");
  EXPECT_TRUE(At("Room/window/paper").IsActive());
  Click(At("Room/window/paper"));
  EXPECT_FALSE(At("Room/window/paper").IsActive());
}

TEST_F(LanternStoryTest, TheLanternTakesACandleOnlyAfterFiveFindsAndWithinItsBox) {
  // Four finds, one too few, so even the middle of the box does nothing.
  for (auto item : {"itemPaper", "a", "b", "c"}) Find(item);
  Drop("candle1", {10, 120});
  EXPECT_FALSE(Bg("images/dark").IsActive());

  Bg("images/hatDrag").Require<DragItem>().OnEndDrag({});
  Find("itemGirl");
  // The box runs from -20 to 40 across and from 80 to 160 up. Each point misses it by half a unit
  // on a single side.
  for (const Vec2& outside : {Vec2{40.5f, 120}, Vec2{-20.5f, 120}, Vec2{10, 79.5f}, Vec2{10, 160.5f}}) {
    Drop("candle2", outside);
    EXPECT_FALSE(Bg("images/dark").IsActive()) << outside.x << ", " << outside.y;
  }
  for (const char* item : kThrown) EXPECT_FALSE(Shows(item)) << item;

  // Exactly on the upper right corner, which still counts.
  Drop("candle2", {40, 160});
  EXPECT_TRUE(Bg("images/dark").IsActive());
  EXPECT_FALSE(Bg("images/light").IsActive());
  // The other candle goes too, although it was never dropped in the box.
  EXPECT_FALSE(Bg("images/candle1").IsActive());
  EXPECT_TRUE(Bg("images/girlDark").IsActive());
  EXPECT_FALSE(Bg("images/girl2").IsActive());
  for (const char* item : kThrown) EXPECT_TRUE(Shows(item)) << item;
  // The rings of the finds made in the light go out, and the clue without one is passed over.
  for (auto item : {"itemGirl", "a", "b", "c"}) EXPECT_FALSE(Bg(std::string("Items/") + item + "/kuang").IsActive());
  // One error, naming the clue without a ring, and the rings after it in the list still went out.
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("itemPaper")));
}

TEST_F(LanternStoryTest, TheCornersOfTheBoxCountAsInside) {
  // The hat stays on here, and the click on the hidden itemGirl still makes the fifth find.
  for (auto item : {"itemPaper", "a", "b", "c", "itemGirl"}) Find(item);
  // The lower left corner, opposite the one tried above.
  Drop("candle1", {-20, 80});
  EXPECT_TRUE(Bg("images/dark").IsActive());
  EXPECT_THAT(errors.Take(), testing::SizeIs(1));  // The note's missing ring.
}

}  // namespace
}  // namespace Tolvan
