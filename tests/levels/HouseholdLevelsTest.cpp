#include <cmath>
#include <set>
#include <string>

#include "engine/ui/Slider.h"
#include "support/GameTest.h"

using namespace Tolvan;

namespace {

using HouseholdLevelsTest = GameTest;

// Held, the baby calms a step on the very frame of each second, and the tick comes half a second after the last.
TEST_F(HouseholdLevelsTest, TheHeldBabyCalmsAStepEachSecondOnTheDot) {
  Game().OpenLevel(1072);
  const Node& level = *Game().LevelRoot();
  Play("wait 0.5 then press Obj_bg/ClickArea");
  int frame = 2;  // The press was taken in the first of its frames.
  std::vector<int> came;
  for (const char* shown :
       {"Obj_bg/ClickArea/Obj_state2", "Obj_bg/ClickArea/Obj_state3", "Obj_bg/ClickArea/Obj_state4", "RightItem"}) {
    for (; !level.Require(shown).IsActive() && frame < 600; ++frame) Game().Step();
    came.push_back(frame);
  }
  EXPECT_THAT(came, testing::ElementsAre(60, 120, 180, 270));
  Play("release then expect complete");
}

TEST_F(HouseholdLevelsTest, TheRadioPlaysFromHalfVolumeAndThenTurnsItselfUp) {
  Game().OpenLevel(1092);
  auto& slider = Game().LevelRoot()->Require<Slider>("bg/Obj_yinliang/Slider");
  Play("tap bg/Btn_yinxiang then tap bg/Obj_yinliang/Slider/Track+(-20,0) then wait 0.5");
  EXPECT_LT(slider.Value(), 0.5f);
  EXPECT_FALSE(Game().Level()->IsWon());
  Play("tap bg/Obj_yinliang/Slider/Track+(10,0) then wait 0.5");
  EXPECT_TRUE(Game().Level()->IsWon());
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_TRUE(slider.onValueChanged.IsEmpty());
  Play("expect complete");
}

TEST_F(HouseholdLevelsTest, AChunkComesBackWholeFromBeyondTheBarOrFromCellsAlreadyFilled) {
  Game().OpenLevel(1094);
  Node& level = *Game().LevelRoot();
  const int fixed = level.Require("bg2/Obj_content").ChildCount();
  // Above the top row.
  Play("drag Items/L to bg2/Obj_content+(36,330) then wait 0.5");
  EXPECT_EQ(level.Require("Items/L").ChildCount(), 4);
  Play("expect near Items/L (-240,-300) 2");
  Play("drag Items/T to bg2/Obj_content+(252,252) then wait 0.5");
  EXPECT_EQ(level.Require("bg2/Obj_content").ChildCount(), fixed + 4);
  // The T is in; the J cannot go over it.
  Play("drag Items/J to bg2/Obj_content+(324,252) then wait 0.5");
  EXPECT_EQ(level.Require("Items/J").ChildCount(), 4);
  Play("drag Items/L to bg2/Obj_content+(36,108) then drag Items/J to bg2/Obj_content+(396,108) then expect complete");
}

// Let go with its cells' centres on the borders between squares, a chunk either fills its own hole or comes back
// whole: it never lands with two cells on one square, and the mirror chunk never bends into the other's hole.
TEST_F(HouseholdLevelsTest, AChunkLetGoOnTheBordersSnapsWholeOrNotAtAll) {
  Game().OpenLevel(1094);
  Node& level = *Game().LevelRoot();
  Node& grid = level.Require("bg2/Obj_content");
  const int fixed = grid.ChildCount();
  for (const char* move : {"drag Items/J to bg2/Obj_content+(72,108)", "drag Items/J to bg2/Obj_content+(72,144)",
                           "drag Items/J to bg2/Obj_content+(36,144)"}) {
    Play(std::string(move) + " then wait 0.5");
    EXPECT_EQ(level.Require("Items/J").ChildCount(), 4) << move;
  }
  for (const char* move : {"drag Items/L to bg2/Obj_content+(0,108)", "drag Items/L to bg2/Obj_content+(0,144)",
                           "drag Items/L to bg2/Obj_content+(72,72)"}) {
    Play(std::string(move) + " then wait 0.5");
    const int lifted = level.Require("Items/L").ChildCount();
    EXPECT_TRUE(lifted == 0 || lifted == 4) << move;
    std::set<std::pair<int, int>> squares;
    for (Node* cell : grid.Children())
      squares.insert({static_cast<int>(std::floor(cell->anchoredPosition.x / 72)),
                      static_cast<int>(std::floor(cell->anchoredPosition.y / 72))});
    EXPECT_EQ(static_cast<int>(squares.size()), grid.ChildCount()) << move;
    EXPECT_EQ(grid.ChildCount(), fixed + 4 - lifted) << move;
  }
}

TEST_F(HouseholdLevelsTest, ThePostboxReturnsTheLetterItTookWhateverIsLetGoMeanwhile) {
  Game().OpenLevel(1096);
  Play("drag bg/Items/canmove to bg/Obj_box at 3000 then drag bg/Items/Coin to (0,0) at 3000");
  Play("expect cross then wait 0.5");
  Play("expect near bg/Items/canmove (-60,-200) 2");
  EXPECT_EQ(Game().crosses, 1);

  // Stamped while the letter is still in the box: posted, and not returned.
  Game().OpenLevel(1096);
  const int crosses = Game().crosses;
  Node& letter = Game().LevelRoot()->Require("bg/Items/canmove");
  Node& stamp = Game().LevelRoot()->Require("bg/Items/success");
  Play("drag bg/Items/canmove to bg/Obj_box at 3000 then drag bg/Items/success to bg/Obj_pos at 3000");
  Play("expect complete then wait 1");
  EXPECT_EQ(Game().crosses, crosses);
  EXPECT_EQ(stamp.Parent(), &letter);
}

TEST_F(HouseholdLevelsTest, TheCurtainOpensOnceHoweverOftenItIsTouched) {
  Game().OpenLevel(1098);
  Play("tap bg/Obj_chuanglian then tap (0,160) then swipe (0,160) left then expect complete");
  Node& level = *Game().LevelRoot();
  EXPECT_TRUE(level.Require("bg/Obj_mao1").IsActive());
  EXPECT_FALSE(level.Require("Obj_yu").IsActive());
}

TEST_F(HouseholdLevelsTest, AnsweringBeforeThePokeHasPlayedOutShowsNoCross) {
  Game().OpenLevel(1100);
  Play("tap okBtn then drag Items/Handle to Items/Handle+(400,0) to Items/Handle+(-100,0) at 1500");
  Play("expect complete then wait 2");
  EXPECT_EQ(Game().crosses, 0);
  EXPECT_NEAR(Game().LevelRoot()->Require("Items/Handle").anchoredPosition.x, 101, 0.01f);
}

}  // namespace
