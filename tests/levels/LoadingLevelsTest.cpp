/*
 * Checks two things about levels that load assets of their own: that a level is the one holder of
 * its asset while open and gives it up when its root is destroyed, and that the boat race follows
 * the number dealt to the leader.
 */
#include <algorithm>

#include "core/assets/AdrResManager.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace Tolvan {
namespace {

// Levels that load assets of their own.
class LoadingLevelsTest : public GameTest {
 protected:
  static const Picture* NumberOn(const Node* holder) { return holder->Child(0).Require<Image>().sprite.get(); }
};

TEST_F(LoadingLevelsTest, LeavingALevelReleasesWhatItLoaded) {
  const std::pair<int, std::string> cases[]{{1017, "Assets/Art/UI/AllLevel/Level1017/Other/MainTexture.renderTexture"},
                                            {1023, "Assets/Adr/Atlas/Level/Level1023.spriteatlasv2"},
                                            {1126, "Assets/Adr/Atlas/Level/Level1126.spriteatlasv2"},
                                            {1122, "Assets/Adr/Template/UI/DrawLine/DrawLine.template"},
                                            {1209, "Assets/Adr/Template/Level3D/3D_Level1209.template"},
                                            {2001, "Assets/Adr/Template/UI/DrawLine/FishItem.template"}};
  for (const auto& [id, address] : cases) {
    Play(fmt::format("open {} then wait 1", id));
    EXPECT_EQ(AdrResManager::HolderCount(address), 1) << id;
    Game().LevelRoot()->Destroy();
    // Read straight after Destroy, with no frame between, so the release has to happen within the
    // destruction itself.
    EXPECT_EQ(AdrResManager::HolderCount(address), 0) << id;
    Kill();
  }
}

TEST_F(LoadingLevelsTest, TheBoatRaceIsWonByTheLeadersNumberAfterEachDeal) {
  Play("open 1023 then wait 1");
  // Finds the button that carries the very same picture object as the first item. It looks again
  // at each call, because the numbers may change with a deal.
  const auto leadersButton = [this] {
    const Node& level = *Game().LevelRoot();
    const auto buttons = level.Require("Buttons").Children();
    return std::ranges::find(buttons, NumberOn(&level.Require("Items").Child(0)), NumberOn) - buttons.begin();
  };
  // One past the right button, wrapping round, is a wrong one: if the leader's is #2, the tap goes
  // to #0.
  for (int deal = 0; deal < 3; ++deal)
    Play(fmt::format("tap Buttons/#{} then expect cross", (leadersButton() + 1) % 3));
  Play(fmt::format("tap Buttons/#{} then expect complete", leadersButton()));
}

}  // namespace
}  // namespace Tolvan
