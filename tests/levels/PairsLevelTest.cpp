/*
 * Pulls a line from a picture, lets go of it off the screen, and checks that the line goes away
 * and the picture can still be paired.
 */
#include "engine/base/Space.h"
#include "playtest/Hands.h"
#include "support/GameTest.h"

namespace Tolvan {
namespace {

using PairsLevelTest = GameTest;

TEST_F(PairsLevelTest, AReleaseOutsideTheScreenIsAFailedDrop) {
  Play("open 1127 then expect touchable Items1/tadpole");
  Game().WaitForInput();
  Playtest::Hands hands(Game());
  hands.Press(WorldToScreen(Game().LevelRoot()->Require("Items1/tadpole").Position()));
  // Hands work in screen coordinates, so a negative x lies beyond the left edge.
  hands.MoveTo({-60, 600});
  Play("expect shown Lines/#0");
  hands.Release();
  Play("expect hidden Lines/#0");

  // The picture is still free.
  Play("drag Items1/tadpole to Items2/frog then expect shown Lines/#0");
}

}  // namespace
}  // namespace Tolvan
