#include "StoryTest.h"

namespace Tolvan {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class StoryStepsTest : public StoryTest {
 protected:
  StoryStepsTest() {
    Subscribe(EventId_PlayAudioOnTemplate, this, [this](const std::shared_ptr<AudioClip>&) { ++clips; });
  }

  // A scene whose picture holds these props and "Items" with these clues.
  static Json Story(const std::string& name, const std::string& className, Nodes props, const Nodes& clues) {
    props.push_back(Piece("Items", {}, clues));
    Json view = Piece("bg", {}, props);
    for (const char* parent : {"Content", "Viewport", "view"}) view = Piece(parent, {}, {view});
    return Scene(name, className, {view});
  }

  // The bedroom with its curtains, bed, wardrobe and clock, but no pictures.
  static Json Bedroom(const std::string& name, const std::string& chime) {
    Nodes clues{Piece("Window", {}, {Hidden(Piece("Bg"))})};
    for (const char* clue : {"ItemRope", "ItemCloth", "ItemWoman", "ItemWoman2", "ItemMan", "ItemHand", "ItemHand2",
                             "ItemClock", "A", "B", "C", "D"})
      clues.push_back(Clue(clue));
    Json scene = Story(name, "SceneOne1009",
                       {Piece("images", {},
                              {Prop("curtainBtn1"), Prop("curtainBtn2"), Piece("RopeObj"), Piece("HeadObj"),
                               Prop("bedBtn"), Piece("handObj", {"Image"})}),
                        Piece("EmptyBtn", {}, {Prop("hotBtn")})},
                       clues);
    if (!chime.empty()) scene["components"]["SceneOne1009"]["boxClip"] = chime;
    return scene;
  }

  int clips = 0;
};

TEST_F(StoryStepsTest, TheBedroomClockChimesEveryFiveSecondsUntilFoundAndWithoutAChimeStaysQuiet) {
  // The second bedroom is active too, as later scenes are, and has no chime to play.
  Open({Bedroom("A", "Audio/story/knock"), Bedroom("B", "")});
  Wait(4.9f);
  EXPECT_EQ(clips, 0);
  Wait(0.2f);
  EXPECT_EQ(clips, 1);
  Wait(5);
  EXPECT_EQ(clips, 2);
  Click(At("A/" + std::string(SceneObjectBase::kItemRoot) + "/ItemClock"));
  Wait(11);
  EXPECT_EQ(clips, 2);
}

TEST_F(StoryStepsTest, TheHauntedRoomLogsThePartsItsPictureLacksAndGoesOn) {
  // Four clues where the room needs ten, and none of its props.
  Open({Story("A", "SceneOne1008", {}, Clues(4))});
  Wait(12);
  for (int i = 0; i < 4; ++i) Click(At("A/" + std::string(SceneObjectBase::kItemRoot)).Child(i));
  Wait(3);
  const auto logged = errors.Take();
  for (const char* missing : {"Obj_tv", "Obj_temp", "Obj_hei", "BtnMask", "none at 6", "none at 9"})
    EXPECT_THAT(logged, Contains(AllOf(HasSubstr("A"), HasSubstr(missing))));
  EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace Tolvan
