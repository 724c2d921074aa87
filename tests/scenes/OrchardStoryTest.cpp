/*
 * Opens an orchard whose clue list skips number 6, then taps the lantern twice to see the other
 * numbered pictures come on. The fixture packs the scene as JSON and later finds its nodes by
 * path, so the names used in both places must agree.
 */
#include "StoryTest.h"

namespace Tolvan {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The orchard's clues that need the lantern are named by number; a picture that skips a number still plays.
class OrchardStoryTest : public StoryTest {
 protected:
  static Json Orchard(const Nodes& clues) {
    Nodes props;
    for (const char* name : {"Obj_laoren1", "Obj_laoren2", "Obj_nv1", "Obj_nv2", "Obj_chexia1", "Obj_chexia2",
                             "Obj_shan", "4", "5", "6", "7"})
      props.push_back(Piece(name));
    props.push_back(Prop("Btnyan"));
    props.push_back(Prop("BtnQianwang", {Piece("Obj_di1"), Hidden(Piece("Obj_di2")), Hidden(Piece("Obj_di3"))}));
    Json bg = Piece("bg", {}, {Piece("Obj_temp", {}, props), Piece("Items", {}, clues)});
    // Wraps from the inside out, so the finished path reads view/Viewport/Content/bg.
    for (const char* parent : {"Content", "Viewport", "view"}) bg = Piece(parent, {}, {bg});
    return Scene("Orchard", "SceneObjectOne1040", {bg});
  }
  // Starts at the item root because Obj_temp holds props that are also called "5" and "7".
  Image& Picture(const std::string& clue) const {
    return At("Orchard").Require<Image>(std::string(SceneObjectBase::kItemRoot) + "/" + clue);
  }
  Node& Lantern() const { return At("Orchard/view/Viewport/Content/bg/Obj_temp/BtnQianwang"); }
};

TEST_F(OrchardStoryTest, AMissingNumberIsLoggedAndTheLanternStillShowsTheOthers) {
  Nodes clues;
  for (const char* name : {"BtnChexia", "a", "b", "c", "d", "5", "7", "8"}) clues.push_back(Clue(name));
  Open({Orchard(clues)});
  EXPECT_THAT(errors.Take(), Contains(HasSubstr("\"view/Viewport/Content/bg/Items/6\"")));
  EXPECT_FALSE(Picture("5").IsEnabled());
  EXPECT_FALSE(Picture("7").IsEnabled());

  Click(Lantern());
  EXPECT_FALSE(Picture("5").IsEnabled());
  // One tap leaves the pictures off. After the second, 8 must come on too, although it lies beyond
  // the gap.
  Click(Lantern());
  Wait(1);
  EXPECT_TRUE(Picture("5").IsEnabled());
  EXPECT_TRUE(Picture("8").IsEnabled());
}

}  // namespace
}  // namespace Tolvan
