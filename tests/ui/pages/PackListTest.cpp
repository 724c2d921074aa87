/*
 * Covers the pack list: its progress display, locked packs, and the charge for replaying a skipped
 * level. Open() pushes the page directly and publishes the event that shows the top bar's return
 * button, which later scripts tap. AddPacks() has to run before Open(), because it replaces the
 * pack table and extends the level manager's list from which the page is filled.
 */
#include "core/config/ConfigData.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "support/PagesTest.h"
#include "ui/items/AScrollView.h"
#include "ui/pages/UILevelPage.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;

class PackListTest : public PagesTest {
 protected:
  // No button leads there.
  void Open() {
    Ui().PushView(IdOf("UILevelPage"));
    Publish(EventId_TopbarShowReturn);
    Settle();
  }
  // Eight packs after the game's own, of which only the first needs solved levels.
  void AddPacks() {
    // The result is ignored; the call makes sure that the game is running before its pack table is
    // taken over.
    Game();
    ownPacks = std::move(*ConfigData::game_pack());  // Its row is still pointed at.
    // Nine copies of the first row: index 0 keeps its id, and the others get the ids that follow
    // it. Pack 1 asks for 30 solved levels and the rest for none.
    std::vector<Game_PackCfg> rows(9, ownPacks.GetByIndex(0));
    for (int i = 1; i < 9; ++i) {
      rows[i].id += i;
      rows[i].unlockCount = i == 1 ? 30 : 0;
      GameManager::Levels()->packList.emplace_back(std::make_unique<PackData>(rows[i].id))->index = i;
    }
    // The new table goes into the slot that the move above left without its rows.
    ConfigData::Slot<Game_PackCfg>().emplace().InitMap(rows);
  }
  AScrollView& List() { return NodeOf("UILevelPage", "LevelScrollView").Require<AScrollView>(); }
  // Cells exist only near the visible part of the list, so an index further down must be scrolled
  // to before this is called.
  Node& Cell(int index) { return *Ref(List().CellOf(index)); }

  TConfig<Game_PackCfg> ownPacks;
};

TEST_F(PackListTest, ShowsTheProgressAndLeadsToThePacksLevelsAndBack) {
  LevelData& first = LevelAt(0);
  GameManager::Levels()->OnSetLevelData(&first);
  // One solved level puts the label at 1 of the total and the slider at 1 / total.
  GameManager::Levels()->OnCompleteLevel(first);
  const int total = GameManager::Levels()->CurrentPackData->levelCount;
  Open();
  Settle();
  EXPECT_EQ(TextOf("UILevelPage", "Slider/LevelCount"), fmt::format("1/{}", total));
  EXPECT_FLOAT_EQ(NodeOf("UILevelPage", "Slider").Require<Slider>().Value(), 1.f / total);
  EXPECT_EQ(Cell(0).Require<Label>("Sprite2/LevelCountLabel").Text(), fmt::format("Lv.1-{}", total));

  Play("tap LevelScrollView/Content/#0 then wait 1");
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage", "UILevelPage", "UILevelSelectPage"));
  Play("tap BtnReturn then wait 1 then tap BtnBox then expect shown ImageBox");
}

TEST_F(PackListTest, ALockedPackSaysWhatOpensItAndLatePacksShareTheLastLook) {
  AddPacks();
  Saved<LevelSaveData>().completeLevelCount = 12;
  Open();
  // Pack 1 needs 30 solved levels and 12 are saved, so 18 are missing.
  EXPECT_EQ(Cell(1).Require<Label>("Sprite2/Unlocked/unlockCountLabel").Text(), "Get 18 <sprite=2> to unlock");
  Play("tap LevelScrollView/Content/#1");
  // The tap on a locked pack plays the lock's animation, and the stack below shows that no page
  // was opened.
  EXPECT_TRUE(Cell(1).Require<ClipAnimation>("Sprite2/Unlocked/AniLock").IsPlaying());
  Settle();
  EXPECT_THAT(Stack(), ElementsAre("UIHomePage", "UILevelPage"));

  Play("wheel LevelScrollView -20 then wait 1");
  const auto background = [this](int index) { return Cell(index).Require<Image>("Sprite2/bg").sprite; };
  EXPECT_NE(background(5), background(6));
  // From index 6 on the packs share one background, while index 5 still has another.
  EXPECT_EQ(background(8), background(6));
}

TEST_F(PackListTest, ReplayingASkippedLevelCostsTenCoins) {
  Open();
  auto& page = NodeOf("UILevelPage").Require<UILevelPage>();
  // UnComplete is the state of a level that was skipped.
  LevelAt(0).levelState = LevelState::UnComplete;
  // Level 1 is locked, -1 lies before the list and 100000 past its end. None may open the page.
  for (const int lockedOrMissing : {1, -1, 100000}) page.OnPlayLevel(lockedOrMissing);
  Settle();
  EXPECT_FALSE(IsShown("UIPlayGamePage"));

  // Exactly the price of 10, so the replay is allowed and leaves 0.
  Coins() = 10;
  page.OnPlayLevel(0);
  Settle();
  EXPECT_TRUE(IsShown("UIPlayGamePage"));
  EXPECT_EQ(Coins(), 0);

  Play("tap BtnReturn then wait 1");
  // With no coins left the same call must open a popup instead of the level.
  page.OnPlayLevel(0);
  Settle();
  EXPECT_TRUE(IsShown("UIPopup") && !IsShown("UIPlayGamePage"));
}

}  // namespace
}  // namespace Tolvan
