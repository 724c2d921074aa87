/*
 * Walks through the home page and the level grid as a player would, then inspects cells directly
 * where a script can't tell enough. Level states are set before the grid page opens, so its cells
 * are built from them.
 */
#include "bridge/config/QRVConfig.h"
#include "engine/ui/Image.h"
#include "support/PagesTest.h"
#include "ui/items/AGridView.h"

namespace Tolvan {
namespace {

using MenuPagesTest = PagesTest;

TEST_F(MenuPagesTest, FiveQuickTapsOnTheLogoOpenTheCheatPageWhereThatIsAllowed) {
  Play("repeat 5: tap Logo");
  Settle();
  EXPECT_FALSE(IsShown("UICheatPage"));

  QRVConfig::data().GM = 1;
  // With 0.8 seconds after each tap the five come too slowly to count as one series.
  Play("repeat 5: tap Logo then wait 0.8");
  EXPECT_FALSE(IsShown("UICheatPage"));
  Play("repeat 5: tap Logo");
  Settle();
  EXPECT_TRUE(IsShown("UICheatPage"));
}

TEST_F(MenuPagesTest, TheRedPointGoesWithTheDailyReward) {
  Play("expect shown RedPoint then tap BtnDaily then wait 1 then tap BtnSigin then expect hidden RedPoint");
}

TEST_F(MenuPagesTest, CellsShowTheirLevelsStateAndALockedOneOffersItsUnlock) {
  LevelAt(0).levelState = LevelState::Complete;
  LevelAt(1).levelState = LevelState::UnComplete;
  LevelAt(2).levelState = LevelState::UnPlay;
  Play("tap BtnPlay");
  Settle();

  const auto& grid = NodeOf("UILevelSelectPage", "GridView").Require<AGridView>();
  std::vector<std::string> marks;
  for (int index = 0; index < 4; ++index)
    for (const char* mark : {"Complete", "BtnPlay", "Unlocked"})
      if (grid.CellOf(index)->Require("Sprite2").Require(mark).IsActive())
        marks.push_back(fmt::format("{} {}", index, mark));
  // Cell 1 has none of the three marks because its level is UnComplete. Cell 3 was left locked,
  // and a locked cell is the one on which the "Unlocked" node is active.
  EXPECT_THAT(marks, testing::ElementsAre("0 Complete", "2 BtnPlay", "3 Unlocked"));

  Play("tap Content/#3 then expect shown PopupAdLevelUnlock");
  EXPECT_FALSE(IsShown("UIPlayGamePage"));
}

TEST_F(MenuPagesTest, ALongGridKeepsFewCellsAndScrollsALevelToTheMiddle) {
  Play("tap BtnPlay");
  Settle();
  auto& grid = NodeOf("UILevelSelectPage", "GridView").Require<AGridView>();
  // All 240 entries point to one level, which makes the grid long without needing that many
  // levels.
  grid.UpdateData(std::vector(240, &LevelAt(0)));
  grid.ScrollTo(200, 0.5f, Ease::Linear, Alignment::Middle);
  // No frame has passed, so the grid must already have jumped away from the start and only scrolls
  // the last stretch.
  EXPECT_FALSE(grid.CellOf(0)) << "it would scroll past every level";
  Settle();

  ASSERT_TRUE(grid.CellOf(200));
  EXPECT_NEAR(grid.CellOf(200)->Position().y, grid.Viewport().Position().y, 0.01f);
  // The bound of 21 cells for 240 entries shows that cells are reused while scrolling.
  EXPECT_LE(grid.CellContainer().ChildCount(), 21);
}

}  // namespace
}  // namespace Tolvan
