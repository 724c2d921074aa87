/*
 * Plays the stories that SceneObject picks by scene name, from single finds to props that unlock
 * one another. OpenScene packs the picture, opens it before two empty scenes and calls Init by
 * hand; the tests then tap clues by path and wait for their lines to pass. Clues with lines are
 * taken one at a time, so a tap made too early is lost, and FindAndRead waits long enough for the
 * next.
 */
#include "scenes/SceneObject.h"

#include "StoryTest.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {
namespace {

class SceneObjectTest : public StoryTest {
 protected:
  // The scene is followed by two empty ones, so that a second switch would show.
  void OpenScene(const std::string& name, const Nodes& clues, Nodes inPicture = {}, Nodes others = {}) {
    // Here the picture is a direct child of the scene, without the view and Viewport levels, so
    // paths begin with "bg/Items".
    inPicture.push_back(Piece("Items", {}, clues));
    others.push_back(Piece("bg", {}, inPicture));
    Open({Scene(name, "SceneObject", others), Piece("Next"), Piece("Last")});
    scene = At(name);
    // Set before Init so that Init can act on it. The picture is packed without a DragItem, yet
    // the panning test finds one on it.
    scene->Require<SceneObject>().isNeedMove = true;
    scene->Require<SceneObject>().Init();
  }
  // Waits until the item's two lines have been shown.
  void FindAndRead(const std::string& path) {
    Click(scene->Require(path));
    Wait(2.1f);
  }
  // A find shows up under Obj_target with its clue's name.
  bool IsFound(const std::string& name) const { return scene->Find("Obj_target/" + name); }
  bool IsOn(const std::string& path) const { return scene->Require<AButton>(path).IsEnabled(); }

  Ref<Node> scene;
};

TEST_F(SceneObjectTest, TakesOneFindAtATimeAndSwitchesAfterTheLast) {
  OpenScene("scene1", Clues(2));
  Click(scene->Require("bg/Items/0"));
  EXPECT_EQ(Line("scene1"), "01");
  // Clue 0's lines are still running, so this tap is lost and clue 1 has to be tapped again below.
  FindAndRead("bg/Items/1");
  EXPECT_TRUE(IsFound("0"));
  EXPECT_FALSE(IsFound("1"));

  FindAndRead("bg/Items/1");
  Wait(1.5f);
  EXPECT_TRUE(scene->IsActive());
  Wait(0.4f);
  EXPECT_FALSE(scene->IsActive());
}

TEST_F(SceneObjectTest, OverlappingFlightsTakeTheirOwnSlotsAndSwitchOnce) {
  Nodes clues = Clues(2);
  // Without lines, the first find does not hold up the second, and both can be in flight at once.
  for (Json& clue : clues) clue["components"]["clueItem"] = Json::object();
  OpenScene("scene1", clues);
  Click(scene->Require("bg/Items/0"));
  Click(scene->Require("bg/Items/1"));
  Wait(5);
  EXPECT_THAT(scene->Require("Obj_target/0").Position(), IsAt(Slot(0).x, Slot(0).y));
  EXPECT_THAT(scene->Require("Obj_target/1").Position(), IsAt(Slot(1).x, Slot(1).y));
  EXPECT_FALSE(scene->IsActive());
  // A second switch would have gone on to "Last".
  EXPECT_TRUE(At("Next").IsActive());
}

TEST_F(SceneObjectTest, TheSecondStoryOpensUpStepByStep) {
  Nodes clues = Clues(7);
  clues.insert(clues.end(), {Clue("Obj_phone"), Clue("Obj_dao"), Clue("Obj_matong"), Hidden(Clue("Obj_jiaoyin"))});
  const Nodes props{Prop("chuang"), Prop("Btnchuang"), Prop("BtnMatong"), Piece("Obj_dianzi"),
                    Hidden(Piece("Obj_toufa"))};
  OpenScene("scene2", clues, {Piece("images", {}, props)},
            {Hidden(Prop("Obj_tip1")), Hidden(Prop("Obj_tip", {Clue("Obj_role")}))});
  // These three start switched off, so each check below shows that a step of the story has enabled
  // them.
  for (auto path : {"bg/Items/Obj_dao", "bg/Items/Obj_matong", "bg/images/chuang"})
    scene->Require<AButton>(path).SetEnabled(false);

  Click(scene->Require("bg/images/BtnMatong"));
  EXPECT_TRUE(IsOn("bg/Items/Obj_matong"));
  // Calls the button's callback directly instead of holding a press on it.
  scene->Require<LongPressButton>("bg/images/Obj_dianzi").cb2();
  Wait(0.3f);
  EXPECT_TRUE(IsOn("bg/Items/Obj_dao"));
  for (auto name : {"0", "1", "2", "3", "4", "5", "6", "Obj_dao", "Obj_matong"})
    FindAndRead(std::string("bg/Items/") + name);
  // Nine finds are not enough to free chuang; the tenth, Obj_phone, does it.
  EXPECT_FALSE(IsOn("bg/images/chuang"));
  FindAndRead("bg/Items/Obj_phone");
  EXPECT_TRUE(scene->Require("Obj_tip1").IsActive());
  EXPECT_TRUE(IsOn("bg/images/chuang"));

  Click(scene->Require("bg/images/chuang"));
  // Obj_role lies in a box that starts hidden. Finding it brings out Obj_jiaoyin, the last clue,
  // which ends the scene.
  FindAndRead("Obj_tip/Obj_role");
  Wait(3);
  EXPECT_TRUE(scene->Require("bg/Items/Obj_jiaoyin").IsActiveInTree());
  FindAndRead("bg/Items/Obj_jiaoyin");
  Wait(2);
  EXPECT_FALSE(scene->IsActive());
}

TEST_F(SceneObjectTest, TheThirdStorysSignCountsOnlyOnceTheClothHasWipedIt) {
  OpenScene("scene3", {Clue("0"), Clue("Obj_paizi"), Hidden(Clue("Obj_paizi1"))}, {Piece("Obj_bu")});
  FindAndRead("bg/Items/Obj_paizi");
  EXPECT_FALSE(IsFound("Obj_paizi"));
  // Tries both sides of the limit: let go at -327 the cloth has not gone far enough, at -328 it
  // has. The position is set first because OnEndDrag judges where the cloth lies.
  for (const float x : {-327, -328}) {
    scene->Require("bg/Obj_bu").anchoredPosition = {x, 72};
    scene->Require<DragItem>("bg/Obj_bu").OnEndDrag({});
    EXPECT_EQ(scene->Require("bg/Items/Obj_paizi1").IsActive(), x == -328);
  }
  FindAndRead("bg/Items/Obj_paizi1");
  Wait(2);
  EXPECT_FALSE(scene->IsActive());
}

TEST_F(SceneObjectTest, ThePicturePansSidewaysWithinItsBounds) {
  OpenScene("scene1", Clues(1));
  Node& picture = scene->Require("bg");
  // The drag asks for far more than the picture may move, so it stops at 49. The way back is
  // checked half a second after release and stops at -49.
  picture.Require<DragItem>().OnDrag({.position = {750, 0}});
  EXPECT_THAT(picture.anchoredPosition, IsAt(49, 0));
  picture.Require<DragItem>().OnDrag({.position = {0, 0}});
  picture.Require<DragItem>().OnEndDrag({});
  Wait(0.5f);
  EXPECT_THAT(picture.anchoredPosition, IsAt(-49, 0));
}

}  // namespace
}  // namespace Tolvan
