#include "engine/base/Space.h"
#include "playtest/Hands.h"
#include "support/GameTest.h"

namespace Tolvan {
namespace {

using PairsLevelTest = GameTest;

TEST_F(PairsLevelTest, AReleaseOutsideTheScreenIsAFailedDrop) {
  Play("open 1127 then expect touchable Items1/pic2");
  Game().WaitForInput();
  Playtest::Hands hands(Game());
  hands.Press(WorldToScreen(Game().LevelRoot()->Require("Items1/pic2").Position()));
  hands.MoveTo({-60, 600});
  Play("expect shown Lines/#0");
  hands.Release();
  Play("expect hidden Lines/#0");

  // The picture is still free.
  Play("drag Items1/pic2 to Items2/pic1 then expect shown Lines/#0");
}

}  // namespace
}  // namespace Tolvan
