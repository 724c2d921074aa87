/*
 * Plays through four scenes built from JSON, by clicks and drops, and checks what shows and when.
 * OpenScene lays out the tree of nodes that a scene expects, and the helpers find nodes in it by
 * path. Most effects run on timers, so a test often looks just before and just after the moment of
 * a change. Waits add up, which means that changing one moves the later checks as well.
 */
#include "StoryTest.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {
namespace {

// The four farmhouse scenes, without their pictures; each test opens one of them as the level's only scene.
class FarmhouseStoryTest : public StoryTest {
 protected:
  // The clues and props lie deep inside the scrolled view, while the window's nodes stand beside
  // it. The scene is named S, which is why the paths begin with it.
  void OpenScene(const std::string& className, const Nodes& clues, const Nodes& props, const Nodes& window) {
    const Json bg = Piece("bg", {"Image"}, {Piece("Obj_temp", {}, props), Piece("Items", {}, clues)});
    const Json view = Piece("view", {}, {Piece("Viewport", {}, {Piece("Content", {}, {bg})})});
    Open({Scene("S", className, {view, Piece("Obj_window", {}, window)})});
  }
  Node& Bg(const std::string& path) const { return At("S/view/Viewport/Content/bg/" + path); }
  bool Shows(const std::string& item) const { return Bg("Items/" + item).Require<Image>().IsEnabled(); }
  // Only the picture is switched off and the node stays active, which is what Shows tells apart.
  static Json HiddenClue(const std::string& name) {
    Json clue = Clue(name);
    clue["components"]["Image"] = {{"enabled", false}};
    return clue;
  }
  // The index of the first active child, or -1 if none is showing.
  int ShownFrame(const std::string& path) const {
    const Node& frames = Bg(path);
    for (int i = 0; i < frames.ChildCount(); ++i)
      if (frames.Child(i).IsActive()) return i;
    return -1;
  }
};

TEST_F(FarmhouseStoryTest, TheStaticOpensOnItsLastFrameAndTheSecondTapPlaysTheFilm) {
  OpenScene("SceneTwo1050", {Clue("0"), Clue("1"), Clue("2"), Clue("3"), HiddenClue("4")},
            {Piece("Obj_xuehua", {}, {Piece("a"), Piece("b"), Piece("c")}), Hidden(Piece("Obj_heiping")),
             Hidden(Piece("Obj_guipian")), Prop("BtnDianshi")},
            {Hidden(Piece("Obj_role", {"Image"}))});
  std::vector<int> frames;
  Wait(1);
  for (int i = 0; i < 4; ++i) {
    frames.push_back(ShownFrame("Obj_temp/Obj_xuehua"));
    Wait(0.1f);
  }
  // Samples a tenth of a second apart: the last of the three frames first, then round from the
  // beginning.
  EXPECT_THAT(frames, testing::ElementsAre(2, 0, 1, 2));

  Click(Bg("Obj_temp/BtnDianshi"));
  const int stoppedOn = ShownFrame("Obj_temp/Obj_xuehua");
  Wait(0.5f);
  // The first tap stops the static on whatever frame it had reached.
  EXPECT_EQ(ShownFrame("Obj_temp/Obj_xuehua"), stoppedOn);
  EXPECT_TRUE(Bg("Obj_temp/Obj_heiping").IsActive());
  EXPECT_FALSE(Shows("4"));

  Click(Bg("Obj_temp/BtnDianshi"));
  EXPECT_TRUE(Bg("Obj_temp/Obj_guipian").IsActive());
  EXPECT_TRUE(Shows("4"));
  Image& figure = At("S/Obj_window/Obj_role").Require<Image>();
  // The figure is still opaque 0.9 seconds after the second tap and gone at 1.6, so the fade lies
  // in between.
  Wait(0.9f);
  EXPECT_FLOAT_EQ(figure.color.a, 1);
  Wait(0.7f);
  EXPECT_FLOAT_EQ(figure.color.a, 0);
}

TEST_F(FarmhouseStoryTest, TheThirdKnockOpensTheDoor) {
  OpenScene("SceneOne1050", {HiddenClue("0")}, {Prop("BtnMen"), Hidden(Piece("Obj_kai")), Hidden(Piece("Obj_qiao"))},
            {});
  for (int knock = 1; knock <= 3; ++knock) {
    Click(Bg("Obj_temp/BtnMen"));
    EXPECT_TRUE(Bg("Obj_temp/Obj_qiao").IsActive());
    EXPECT_EQ(Bg("Obj_temp/Obj_kai").IsActive(), knock == 3);
    EXPECT_EQ(Shows("0"), knock == 3);
    // The sign of a knock lasts less than 0.15 seconds, so each knock must bring it out again.
    Wait(0.15f);
    EXPECT_FALSE(Bg("Obj_temp/Obj_qiao").IsActive());
  }
  EXPECT_FALSE(Bg("Obj_temp/BtnMen").Require<AButton>().IsEnabled());
}

TEST_F(FarmhouseStoryTest, TheDrawerOpensOnlyForTheKeyAndTheKnockingFollowsTheSixthFind) {
  Json suitcase = Piece("Obj_xingli", {}, {Piece("yaoshi", {"Image"})});
  Nodes clues{Clue("0"), Clue("1"), Clue("2"), Clue("3"), Clue("4"), HiddenClue("5")};
  const Nodes knocks{Hidden(Piece("a")), Hidden(Piece("b")), Hidden(Piece("c"))};
  OpenScene("SceneThird1050", clues, {Hidden(Piece("Obj_choutikai")), suitcase},
            {Piece("Obj_qiaomen", {}, knocks), Hidden(Prop("Inside"))});
  Node& key = Bg("Obj_temp/Obj_xingli/yaoshi");
  for (const Vec2& at : {Vec2{-131.5f, 10}, Vec2{-160, -6.5f}, Vec2{-194, -6.2f}}) {
    key.anchoredPosition = at;
    // The drop is called directly with empty event data, so the key's own position decides. The
    // first two places lie too far to the right for the drawer.
    key.Require<DragItem>().OnEndDrag({});
    EXPECT_EQ(Bg("Obj_temp/Obj_choutikai").IsActive(), at.x == -194) << at.x << ", " << at.y;
  }
  EXPECT_FALSE(key.IsActive());
  EXPECT_TRUE(At("S/Obj_window/Inside").IsActive());

  for (auto item : {"0", "1", "2", "3", "4"}) Click(Bg(std::string("Items/") + item));
  // Inside only appeared with the opened drawer, and clicking it collects clue 5, the sixth find.
  Click(At("S/Obj_window/Inside"));
  EXPECT_TRUE(Bg("Items/5").Require<clueItem>().IsCollected());
  // The knocking starts about 2 seconds after the sixth find, and its three frames are over by
  // 2.35. The scene still stands at 4.85 and is complete by 5.05.
  Wait(1.95f);
  EXPECT_FALSE(At("S/Obj_window/Obj_qiaomen/a").IsActive());
  Wait(0.1f);
  EXPECT_TRUE(At("S/Obj_window/Obj_qiaomen/a").IsActive());
  Wait(0.3f);
  for (auto frame : {"a", "b", "c"}) EXPECT_FALSE(At(std::string("S/Obj_window/Obj_qiaomen/") + frame).IsActive());
  Wait(2.5f);
  EXPECT_TRUE(At("S").IsActive());
  Wait(0.2f);
  EXPECT_EQ(completions, 1);
}

TEST_F(FarmhouseStoryTest, TheLightFlickersAfterTheSixthFindAndItsCordBringsTheFigure) {
  Nodes clues = Clues(6);
  clues.push_back(HiddenClue("6"));
  OpenScene("SceneFour1050", clues, {Hidden(Piece("Obj_liang")), Piece("Obj_an")},
            {Piece("mask"), Hidden(Piece("role"))});
  for (auto item : {"0", "1", "2", "3", "4", "5"}) Click(Bg(std::string("Items/") + item));
  std::vector<bool> lit;
  Wait(1);
  for (int step = 0; step < 5; ++step) {
    // Lit means that the light is on and the mask is off, so a step where only one of them changed
    // counts as dark.
    lit.push_back(Bg("Obj_temp/Obj_liang").IsActive() && !At("S/Obj_window/mask").IsActive());
    EXPECT_FALSE(Shows("6"));
    Wait(0.1f);
  }
  // Two flashes, a tenth of a second each. The last clue appears only after them.
  EXPECT_THAT(lit, testing::ElementsAre(false, true, false, true, false));
  EXPECT_TRUE(Shows("6"));

  Click(Bg("Items/6"));
  // The figure comes about a second after the click, and this time the light stays on. The scene
  // completes between 3.35 and 3.55 seconds.
  Wait(0.95f);
  EXPECT_FALSE(At("S/Obj_window/role").IsActive());
  Wait(0.1f);
  EXPECT_TRUE(At("S/Obj_window/role").IsActive());
  EXPECT_TRUE(Bg("Obj_temp/Obj_liang").IsActive());
  EXPECT_FALSE(At("S/Obj_window/mask").IsActive());
  Wait(2.3f);
  EXPECT_EQ(completions, 0);
  Wait(0.2f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Tolvan
