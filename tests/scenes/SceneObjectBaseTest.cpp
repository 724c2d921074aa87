/*
 * Plays bare stories through SceneObjectBase and SceneWindow: finds fly to slots, lines are shown,
 * hints beat, scenes switch and the intro lifts. Plain packs a scene, Open builds the level around
 * it, and the tests then tap clues and let game time pass before they look. Hints need a level
 * that has been given its data, which AskForAnswer sees to on its first call. Many waits sit just
 * before or just after a change, so a new duration in the scenes may call for new numbers here.
 */
#include "StoryTest.h"
#include "engine/base/Space.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/HitTest.h"
#include "scenes/KuangItem.h"
#include "scenes/SceneWindow.h"

namespace Tolvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing of its own, so the tests see the base's behaviour. The registered name is what the
// packed scenes use to ask for it.
class PlainScene final : public SceneObjectBase {};
REGISTER_COMPONENT(PlainScene);

class SceneTest : public StoryTest {
 protected:
  // The loop wraps Items from the inside out, which must give the same path as kItemRoot, since
  // Item looks there.
  static Json Plain(const std::string& name, const Nodes& clues, Nodes others = {}) {
    Json view = Piece("Items", {}, clues);
    for (const char* parent : {"bg", "Content", "Viewport", "view"}) view = Piece(parent, {}, {view});
    others.insert(others.begin(), view);  // As in a template, the picture comes first.
    return Scene(name, "PlainScene", others);
  }
  // Counts by position among the clues, not by name.
  Node& Item(const std::string& scene, int index) const {
    return At(scene).Require(SceneObjectBase::kItemRoot).Child(index);
  }
  float Progress() const { return level->Require<Image>("Obj_progress").fillAmount; }
  // As the play page does.
  void AskForAnswer() {
    // Only the first call in a test sets the level up; later ones find its data and go straight to
    // the event. Both marks are in place, and inactive, before InitView runs.
    if (!level->CurLevelData()) {
      for (const char* mark : {"WrongItem", "RightItem"}) {
        Node& node = Node::Create(mark, &level->GetNode());
        node.SetActive(false);
        node.Add(mark);
      }
      level->InitView(data);
      EXPECT_THAT(errors.Take(), testing::Each(HasSubstr("Game_LevelCfg")));  // A bare story has no row.
    }
    Publish(EventId_ShowAnswer);
    Step(2);
  }

  LevelData data{0};
};

TEST_F(SceneTest, FindsFlyToTheirSlotsInOrderAndRepeatTheirLinesFromThere) {
  Open({Plain("A", Clues(3))});
  // The icons are held by reference because they leave their clues when they fly, and Child(0)
  // would no longer find them there.
  const Ref<Node> first = Item("A", 2).Child(0), second = Item("A", 0).Child(0);
  Click(Item("A", 2));
  // A second tap on the same clue must not count: if it did, clue 0 would land in the third slot
  // instead of the second.
  Click(Item("A", 2));
  Click(Item("A", 0));
  EXPECT_EQ(Line("A"), "01");
  Wait(2.1f);
  EXPECT_EQ(Line("A"), "02");
  EXPECT_THAT(first->Position(), IsAt(Slot(0).x, Slot(0).y));
  EXPECT_THAT(second->Position(), IsAt(Slot(1).x, Slot(1).y));
  EXPECT_TRUE(first->Require("name").IsActive());
  EXPECT_EQ(Item("A", 0).name, "0");
  Wait(2.1f);
  EXPECT_EQ(Line("A"), "");

  // Tapping the icon in its slot starts that clue's lines again. Clue 1 is still to be found, so
  // the level must not complete.
  Click(first);
  Step(2);
  EXPECT_EQ(Line("A"), "21");
  EXPECT_EQ(completions, 0);
}

TEST_F(SceneTest, SurplusFindsSwitchOnlyOnceAndTheLevelCompletesOnlyOnce) {
  Open({Plain("A", Clues(3)), Plain("B", Clues(2)), Plain("C", Clues(1))});
  EXPECT_FLOAT_EQ(Progress(), 0.1f);
  // One find is now enough, so the three taps below bring two surplus finds. If each of them
  // switched, the story would run past B.
  At("A").Require<PlainScene>().itemsCount = 1;
  for (int i = 0; i < 3; ++i) Click(Item("A", i));
  Wait(1.9f);
  EXPECT_TRUE(At("A").IsActive());
  Wait(3);
  EXPECT_FALSE(At("A").IsActive());
  EXPECT_FLOAT_EQ(Progress(), 0.6f);
  // The bar now belongs to B, which has two clues: slots 0 and 1 show and slot 2 does not.
  EXPECT_TRUE(level->Obj_tarpos->Child(1).IsActive());
  EXPECT_FALSE(level->Obj_tarpos->Child(2).IsActive());

  // From B, one call reaches C and the next completes the level; the other two must not complete
  // it again.
  for (int i = 0; i < 4; ++i) level->SetScene();
  AskForAnswer();
  EXPECT_TRUE(level->isLastLevel());
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, ALoneSceneFillsTheProgressBarEvenWithoutAController) {
  // The scene is a plain node without any scene class, so the level has to manage without one.
  Open({Piece("A")});
  AskForAnswer();
  EXPECT_EQ(Progress(), 1);
  level->SetScene();
  Step(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, HintsBeatOnWhatIsLeftAndAFindLeavesItsFrameAtRest) {
  Nodes clues = Clues(3);
  // Takes the frame, child 1, away from the last clue, so the hints must also cope with a clue
  // that has none.
  clues[2]["children"].erase(1);
  Open({Plain("A", clues)});
  Click(Item("A", 0));
  Wait(1.1f);
  AskForAnswer();
  EXPECT_FALSE(Item("A", 0).Get<KuangItem>());
  Wait(0.1f);
  const Image& frame = Item("A", 1).Require<Image>("kuang");
  EXPECT_GT(frame.GetNode().scale.x, 1.2f);  // It lands from large.
  Wait(0.55f);
  EXPECT_LT(frame.color.a, 0.8f);  // And beats.

  Click(Item("A", 1));
  Wait(1.2f);
  // The tap came while the frame was faded by its beat, so full colour and a scale of exactly 1
  // show that it was reset and not just stopped.
  EXPECT_EQ(frame.color.a, 1);
  EXPECT_EQ(frame.GetNode().scale, Vec2{1});
}

TEST_F(SceneTest, TheLinesCloseUpsAndTheIntroAreDrawnOverTheHintFrames) {
  Open({Plain("A", Clues(2), {Piece("CloseUp", {"Image"})})});
  AskForAnswer();
  // The dialogue box starts hidden; this find brings it up, while clue 1 keeps its hint frame for
  // the comparison.
  Click(Item("A", 0));
  const auto steps = DrawOrder();
  // Gives a node's place in the drawing order, where a later place is drawn on top. A node that is
  // not drawn would get the place after the last and so pass as topmost, hence the check inside.
  const auto place = [&](const Node& node) {
    const auto step = std::ranges::find(steps, &node, &DrawStep::node);
    EXPECT_NE(step, steps.end()) << node.Describe() << " is not drawn";
    return step - steps.begin();
  };
  const auto frame = place(Item("A", 1).Require("kuang"));
  EXPECT_GT(place(At("A/Obj_text/Txt_dialog")), frame);
  EXPECT_GT(place(At("A/CloseUp")), frame);
  EXPECT_GT(place(level->GetNode().Require("Obj_mask")), frame);
}

TEST_F(SceneTest, AWaitingScenesCloseUpStaysBehindItsMask) {
  Json closeUp = Piece("CloseUp", {"Image"});
  // The close-up needs an area of its own for a touch at its centre to hit it.
  closeUp["size"] = {200, 200};
  Open({Plain("A", Clues(1)), Plain("B", Clues(1), {closeUp})});
  const Node& shown = At("B/CloseUp");
  // Works out the point afresh on each call, so it stays right if the scene moves when it is
  // shown.
  const auto touched = [&] { return HitTest(WorldToScreen(shown.WorldBounds().Centre())); };
  EXPECT_NE(touched(), &shown);
  level->SetScene();
  Step(2);
  EXPECT_EQ(touched(), &shown);
}

// The intro holds the screen for its clip and a second more; its bar shows how much of that is left.
TEST_F(SceneTest, TheIntrosBarRunsOutAsTheIntroLifts) {
  Open({Plain("A", Clues(1))});
  const Node& mask = level->Require("Obj_mask");
  const Image& timer = mask.Require<Image>("Timer/Fill");
  EXPECT_GT(timer.fillAmount, 0.9f);
  Step(1);
  EXPECT_EQ(mask.Require<Label>("Txt_des").color.a, 1);  // The words come with the bar, not after it.
  EXPECT_TRUE(mask.Require("Txt_des").IsActiveInTree());
  Wait(0.65f);
  EXPECT_NEAR(timer.fillAmount, 0.5f, 0.1f);
  // The bar is half empty after 0.65 s and empty after 1.35 s, yet the mask is gone only by 1.95
  // s, so an empty bar does not mean that the intro is over.
  Wait(0.7f);
  EXPECT_EQ(timer.fillAmount, 0);
  EXPECT_TRUE(mask.IsActive());
  Wait(0.6f);
  EXPECT_FALSE(mask.IsActive());
}

// The room shows through as soon as the card starts to lift, so it takes taps from then on; the card's bar fades with
// the rest of it rather than lingering over the found-item bar. The next intro holds the screen again.
TEST_F(SceneTest, TheRoomTakesTapsFromTheFirstFrameOfTheLift) {
  Open({Plain("A", Clues(1)), Plain("B", Clues(1))});
  Node& mask = level->Require("Obj_mask");
  const Image& curtain = mask.Require<Image>();
  EXPECT_TRUE(curtain.catchesHits);
  Wait(1.35f);
  EXPECT_FALSE(curtain.catchesHits);
  Wait(0.2f);
  EXPECT_TRUE(mask.IsActive());
  EXPECT_LT(mask.opacity, 0.9f);
  Wait(0.4f);
  EXPECT_FALSE(mask.IsActive());

  // A's only clue ends the scene, and the intro for B reuses the same mask. Its opacity and its
  // hold on taps must therefore be restored after the last lift.
  Click(Item("A", 0));
  Wait(2.1f);
  EXPECT_TRUE(mask.IsActive());
  EXPECT_TRUE(curtain.catchesHits);
  EXPECT_EQ(mask.opacity, 1);
}

TEST_F(SceneTest, FaultyContentIsLoggedAndTheSceneStillEnds) {
  Nodes clues = Clues(13);
  // A button without a clue component, at index 13. The bar has 12 slots, so clue 12 is the first
  // without one.
  clues.push_back(Prop("Plain"));
  Open({Plain("A", clues)});
  for (int i = 0; i < 12; ++i) Click(Item("A", i));
  Wait(1.1f);
  At("A/Obj_par").Destroy();
  Click(Item("A", 12));
  Click(Item("A", 13));
  Wait(2.2f);
  // The order counts too: the two taps log their errors first, and the lack of a slot comes up
  // last.
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Obj_par"), HasSubstr("no clue item"), HasSubstr("no slot")));
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneTest, AWindowCountsItsFindsForTheSceneAndShowsHintsWhenNextOpened) {
  Open({Plain("A", Clues(2), {Piece("Window", {"SceneWindow"}, {Clue("Found"), Clue("Left")})})});
  auto& window = At("A/Window").Require<SceneWindow>();
  window.Init(At("A").Require<PlainScene>());
  window.Show();
  Click(At("A/Window/Found"));
  EXPECT_EQ(Line("A"), "Found1");
  // The hint is asked for while the window is open, and its frames must wait until it is opened
  // again.
  AskForAnswer();
  EXPECT_FALSE(At("A/Window/Left/kuang").IsActive());

  window.Hide();
  EXPECT_FALSE(At("A/Window/Found/kuang").IsActive());
  window.Show();
  EXPECT_TRUE(At("A/Window/Found/kuang").IsActive());
  // The found clue shows its frame without the beating component; only the clue that is left gets
  // one.
  EXPECT_FALSE(At("A/Window/Found").Get<KuangItem>());
  EXPECT_TRUE(At("A/Window/Left").Get<KuangItem>());
}

TEST_F(SceneTest, AWindowsCrossClosesItAndTellsTheScene) {
  Open({Plain("A", Clues(1), {Piece("Window", {"SceneWindow"}, {Clue("Left"), Prop("Close")})})});
  auto& window = At("A/Window").Require<SceneWindow>();
  int closed = 0;
  // The callback refers to a local count, so it must not run after this test's body has ended.
  window.onClose = {this, [&closed] { ++closed; }};
  window.Init(At("A").Require<PlainScene>());
  window.Show();
  Click(At("A/Window/Close"));
  EXPECT_FALSE(At("A/Window").IsActive());
  EXPECT_EQ(closed, 1);
}

TEST_F(SceneTest, AWindowThatWasNeverShownLeavesTheBusWithItsLevel) {
  Open({Plain("A", Clues(1), {Hidden(Piece("Window", {"SceneWindow"}))})});
  At("A/Window").Require<SceneWindow>().Init(At("A").Require<PlainScene>());
  EXPECT_TRUE(PubSubManager::instance().HasSubscriber(EventId_ShowAnswer));
  level->GetNode().Destroy();
  Step();
  // The bus is asked about the event and not about one subscriber, so the level, its scene and the
  // hidden window must all have left.
  EXPECT_FALSE(PubSubManager::instance().HasSubscriber(EventId_ShowAnswer));
}

}  // namespace
}  // namespace Tolvan
