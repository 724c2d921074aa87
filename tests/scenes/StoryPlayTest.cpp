#include "support/GameTest.h"

namespace Tolvan {
namespace {

class StoryPlayTest : public GameTest {
 protected:
  Node& Scene(std::string_view path) { return Game().LevelRoot()->Require("Obj_scene").Require(path); }

  // A tap, and the game time at which it landed.
  double Tap(const std::string& target) {
    Play("tap " + target);
    return GameTime();
  }
};

// A knock that waited too long for its second is forgotten and the late one begins a new pair, so knocks at 0, 2.5
// and 3 s open the drawer at the third.
TEST_F(StoryPlayTest, KnocksAtNoughtTwoAndAHalfAndThreeSecondsOpenTheDrawerAtTheThird) {
  Play("open 4015 then expect hidden Obj_mask");
  const Node& open = Scene("Workshop/view/Viewport/Content/Obj_temp/Obj_guizikai");
  const double before = GameTime();
  const double first = Tap("Obj_chouti");
  const auto tapTakes = static_cast<float>(first - before);
  Game().Wait(2.5f - tapTakes);
  EXPECT_NEAR(Tap("Obj_chouti") - first, 2.5, 0.02);
  EXPECT_FALSE(open.IsActive());
  Game().Wait(0.5f - tapTakes);
  EXPECT_NEAR(Tap("Obj_chouti") - first, 3, 0.02);
  EXPECT_TRUE(open.IsActive());
}

// The logbook's cross puts it away and takes nothing: the logbook still glows in the cupboard, to be found there.
TEST_F(StoryPlayTest, TheLogbooksCrossFindsNothing) {
  Play("open 4032 then expect hidden Obj_mask");
  Play("tap images/guimen1 then tap images/guimen2 then expect shown Top/baogao then wait 0.6");
  Play("tap Top/baogao/Close then expect hidden Top/baogao then expect touchable Items/baogao");
  EXPECT_TRUE(Scene("Boathouse/view/Viewport/Content/bg/images/Glow").IsActive());
  Play("tap Items/baogao then expect not touchable Items/baogao then expect hidden images/Glow");
}

}  // namespace
}  // namespace Tolvan
