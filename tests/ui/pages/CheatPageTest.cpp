/*
 * Opens the hidden cheat page over the first level and works its buttons by script. Load() types a
 * level id and presses the button, after which the label or the identity of the level node tells
 * whether a level was loaded.
 */
#include "bridge/config/QRVConfig.h"
#include "engine/ui/InputField.h"
#include "support/PagesTest.h"

namespace Tolvan {
namespace {

class CheatPageTest : public PagesTest {
 protected:
  // The cheat page over the first level.
  CheatPageTest() {
    Settle();
    QRVConfig::data().GM = 1;
    // The GM flag must be set by now, since the logo ignores the taps without it.
    Play("repeat 5: tap Logo");
    Play("tap BtnPlay then wait 1");
    Game().OpenLevel(LevelAt(0).Id);
  }

  void Load(const std::string& typed) {
    // The field is emptied first so that text from an earlier call doesn't mix with the new id.
    NodeOf("UICheatPage", "InputField (Label)").Require<InputField>().SetText("");
    Play("tap \"InputField (Label)\"\ntype " + typed + "\ntap BtnLoad");
    Settle();
  }
};

TEST_F(CheatPageTest, LoadsTheTypedLevelAndRefusesWhatIsNoId) {
  LevelData& third = LevelAt(2);
  Load(std::to_string(third.Id));
  EXPECT_EQ(TextOf("UICheatPage", "LevelLabel"), fmt::format("Id=>{}(2)order=>1", third.Id));
  EXPECT_NE(LevelAt(3).levelState, LevelState::Locked);

  const Ref<Node> level = Game().LevelRoot();
  // One number is too large for a 32-bit int, one ends in a letter and one is a sign without
  // digits. The level node must stay the same, so reloading the current level would fail too.
  for (const char* typed : {"99999999999", "1001x", "-"}) Load(typed);
  EXPECT_EQ(level, Game().LevelRoot());
}

TEST_F(CheatPageTest, HidingTheInterfaceLeavesOnlyTheLevel) {
  Play("tap BtnHideUI");
  for (const std::string name : {"BtnLoad", "BtnShow", "BtnReturn", "BtnRestart"}) Play("expect hidden " + name);
}

}  // namespace
}  // namespace Tolvan
