#include "support/GameTest.h"

namespace Tolvan {
namespace {

using StoryTouchesTest = GameTest;

bool Showing(const Node& effect) { return effect.IsActiveInTree() && effect.opacity > 0.05f; }

// A touch that finds nothing still answers: scenery puffs at the finger, a stone that is pushed moves as if tapped,
// and a prop that must be dragged wiggles and lights its place when it or that place is tapped.
TEST_F(StoryTouchesTest, NoTouchOfTheFirstStoryLooksDead) {
  Play("open 4001 then expect hidden Obj_mask");
  Node& scenes = Game().LevelRoot()->Require("Obj_scene");
  Node& door = scenes.Require("Door");
  Play("tap (250,-150) then wait 0.1 then expect near Door/Puff (250,-150) 1");
  EXPECT_TRUE(Showing(door.Require("Puff")));

  Play("drag BtnShitou to (-250,-150) then expect touchable Items/BtnYaoshi then tap Items/BtnYaoshi");
  Play("expect shown Obj_mask then expect hidden Obj_mask");
  Play("tap BtnDeng/Cord then wait 0.5");
  for (const char* clue : {"Carrot", "Card", "Tracks", "Ticket", "Fluff", "Newspaper"})
    Play(std::string("tap Items/") + clue);
  Play("wait 1.4 then tap Btn_baozhi then wait 1.2 then tap Items/Wand then expect shown Obj_mask");
  Play("expect hidden Obj_mask");

  Node& attic = scenes.Require("Attic");
  Node& glance = attic.Require("Glance");
  Node& matches = attic.Require("view/Viewport/Content/bg/move/Obj_huoji");
  const Vec2 candle = attic.Require("view/Viewport/Content/bg/Obj_temp/Obj_lazhu").Position();
  Play("tap move/Obj_huoji then wait 0.2");
  EXPECT_TRUE(Showing(glance));
  EXPECT_FALSE(Showing(attic.Require("Puff")));
  EXPECT_LT(glm::distance(glance.Position(), candle), 1);
  EXPECT_NE(matches.angle, 0);
  Play("wait 1");
  EXPECT_NEAR(matches.angle, 0, 1e-3f);
  EXPECT_FALSE(Showing(glance));

  // Beside the unlit candle, in canvas units.
  Play("tap (245,124) then wait 0.2");
  EXPECT_TRUE(Showing(glance));
  EXPECT_FALSE(Showing(attic.Require("Puff")));

  // Once used, the matches have no more to ask, and their place is scenery again.
  Play("wait 1 then drag move/Obj_huoji to Obj_lazhu then expect shown Obj_lazhu then wait 1");
  Play("tap (245,124) then wait 0.1");
  EXPECT_FALSE(Showing(glance));
  EXPECT_TRUE(Showing(attic.Require("Puff")));
}

// A close-up that any tap puts away takes a tap on the found-item bar below the picture too.
TEST_F(StoryTouchesTest, ACloseUpClosesOnATapOutsideThePicture) {
  Play("open 4035 then expect hidden Obj_mask");
  Play("tap Items/Obj_xinwen then expect shown Obj_temp/News then wait 0.6");
  Play("tap (0,-300) then expect hidden Obj_temp/News then expect hidden Obj_temp/Obj_mask");
  Play("tap Items/Glasses then expect shown Obj_text");
}

// A door that slides only to the left is pushed that way when tapped, never the other, and springs back.
TEST_F(StoryTouchesTest, APropThatSlidesOneWayIsPushedThatWayByATap) {
  Play("open 4015 then expect hidden Obj_mask");
  Node& door = Game().LevelRoot()->Require("Obj_scene").Require("Workshop/view/Viewport/Content/Obj_temp/Obj_guimen");
  const float rest = door.anchoredPosition.x;
  Play("tap Obj_guimen");
  float furthest = 0;
  for (int frame = 0; frame < 40; ++frame) {
    Play("wait 0.02");
    EXPECT_LE(door.anchoredPosition.x, rest + 1e-3f);
    furthest = std::min(furthest, door.anchoredPosition.x - rest);
  }
  EXPECT_LT(furthest, -30);
  EXPECT_NEAR(door.anchoredPosition.x, rest, 1e-3f);
}

// A tap anywhere on the mist, far from its middle, or a swipe over it, sends the cloth that wipes it on a hop toward
// it, and the cloth comes back to rest where it lay.
TEST_F(StoryTouchesTest, ATapOnTheMistSendsTheClothTowardIt) {
  Play("open 4021 then expect hidden Obj_mask");
  Node& diner = Game().LevelRoot()->Require("Obj_scene/Diner");
  Node& cloth = diner.Require("view/Viewport/Content/bg/Images/shoupa");
  const Vec2 rest = cloth.anchoredPosition;
  // Near a corner of the misted window, in canvas units.
  Play("tap (-300,340) then wait 0.25");
  EXPECT_TRUE(Showing(diner.Require("Glance")));
  EXPECT_FALSE(Showing(diner.Require("Puff")));
  EXPECT_LT(cloth.anchoredPosition.x, rest.x - 5);
  EXPECT_GT(cloth.anchoredPosition.y, rest.y + 2);
  Play("wait 1");
  EXPECT_LT(glm::distance(cloth.anchoredPosition, rest), 1e-3f);
  Play("swipe Fog left then wait 0.25");
  EXPECT_LT(cloth.anchoredPosition.x, rest.x - 5);
  Play("wait 1");
  EXPECT_LT(glm::distance(cloth.anchoredPosition, rest), 1e-3f);
}

}  // namespace
}  // namespace Tolvan
