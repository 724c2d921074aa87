/*
 * Wires two kinds of input to one beam. Items dropped on the first rider or on her seat go to
 * TriggerStay, which tips the beam for a moment and has ResetGame put everything back. Riders
 * dragged off go to TakeOffRider1 and TakeOffRider2, and whichever of these runs second calls
 * Level, where the win is made. isDrag1 and isDrag2 carry the progress between them, while isPlay
 * shuts out further items until a trial has been undone.
 */
#include "levels/Level.h"
#include "mechanics/PropAnswers.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// Nothing added to the girl's end makes the seesaw level: the bag and the helmet only tip it the other way. An empty
// seesaw is level, so take both riders off.
class GameLevel1116 final : public BaseGameMode {
  void InitEvent() override {
    Obj_gan = Require("bg/Obj_gan");
    Obj_shubao = Require("bg/Obj_gan/Obj_shubao");
    Obj_role1 = Require("bg/Obj_gan/Obj_role1");
    Obj_jjiandai = Require("bg/Obj_gan/Obj_jjiandai");
    Obj_role2 = Require("bg/Obj_gan/Obj_role2");
    Obj_toukui = Require("bg/Obj_gan/Obj_toukui");
    ItemRoot = Require("Items");
    Obj_zuotui = Require("bg/Obj_gan/Obj_zuotui");
    Obj_youshou = Require("bg/Obj_gan/Obj_youshou");
    Obj_youtui = Require("bg/Obj_gan/Obj_youtui");
    drop.Onto(*Obj_role1, [this](Node& item) { TriggerStay(item); });
    // The girl's seat once she is off, and the boy's end, take nothing: the beam only rattles.
    drop.Onto(Require("bg/Obj_gan/Seat1"), [this](Node& item) {
      if (Obj_role1->IsActive()) return TriggerStay(item);
      PropAnswers::Rattle(*Obj_gan);
    });
    drop.Onto(Require("bg/Obj_gan/Seat2"), [this](Node& /*item*/) { PropAnswers::Rattle(*Obj_gan); });
    items = WireButtons(*ItemRoot, {});

    // The order matters: FollowRider picks by index, 0 and 1 for the first rider's parts and 2 for
    // the second's.
    followers = {Follow(*Obj_zuotui, *Obj_role1), Follow(*Obj_youshou, *Obj_role1), Follow(*Obj_youtui, *Obj_role2)};
    drag1 = Obj_role1->Add<DragItemToPosition>();
    drag1->onDragCB = {this, [this] { FollowRider(0, 2); }};
    drag1->onEndDragCB = {this, &GameLevel1116::TakeOffRider1};
    drag2 = Obj_role2->Add<DragItemToPosition>();
    drag2->onDragCB = {this, [this] { FollowRider(2, 3); }};
    drag2->onEndDragCB = {this, &GameLevel1116::TakeOffRider2};

    for (const Ref<AButton>& item : items) drop.Watch(item->GetNode());
  }

  static Ref<UIFollowTwo> Follow(Node& part, Node& rider) {
    auto& follower = part.Add<UIFollowTwo>();
    follower.SetTarget(rider);
    // Off until the rider is first dragged; FollowRider switches it on.
    follower.SetEnabled(false);
    return follower;
  }

  // The range is half open, so (0, 2) enables 0 and 1, and (2, 3) only 2.
  void FollowRider(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) followers[i]->SetEnabled(true);
  }

  // The parts in front of the beam keep the size of their rider.
  void OnFrame() override {
    BaseGameMode::OnFrame();
    Obj_zuotui->scale = Obj_role1->scale;
    Obj_youshou->scale = Obj_role1->scale;
    Obj_youtui->scale = Obj_role2->scale;
  }

  // Runs on any release, wherever she is let go. With the second rider still on, the beam keeps
  // its tilt.
  void TakeOffRider1() {
    isDrag1 = true;
    for (Node* part : {Obj_role1.Get(), Obj_zuotui.Get(), Obj_youshou.Get()}) part->SetActive(false);
    StepOff(Require("bg/Off1"));
    if (isDrag2) Level();
  }

  void TakeOffRider2() {
    isDrag2 = true;
    for (Node* part : {Obj_role2.Get(), Obj_youtui.Get()}) part->SetActive(false);
    StepOff(Require("bg/Off2"));
    // The flag is set above, so either order of removal reaches Level. With only the first rider
    // left, the beam tips over to 10 instead.
    if (isDrag1) return Level();
    Tweens::Rotate(*Obj_gan, 10, 0.3f);
    Utils::PlayAudio("Level1116/thud");
  }

  // The rider stands on the grass beside the seesaw.
  static void StepOff(Node& standing) {
    standing.SetActive(true);
    standing.Require<SkeletonView>().Play("wave");
    Utils::PlayAudio("Level1116/hop");
  }

  void Level() {
    Tweens::Rotate(*Obj_gan, 0, 0.3f);
    Utils::PlayAudio("Level1116/creak");
    if (!Win()) return;
    for (std::string_view rider : {"bg/Off1", "bg/Off2"}) Require<SkeletonView>(rider).Play("cheer", true);
    // The beam needs 0.3 seconds to turn level, so it is at rest well before the right mark
    // appears.
    CallLater(&GameLevel1116::Success, 1);
  }

  void Success() {
    Utils::PlayAudio("Level1116/level");
    ShowRightAndCompleteAt(Require("pos"));
  }

  // Only the bag and the helmet weigh anything here; anything else is let be.
  void TriggerStay(Node& item) {
    if (isPlay) return;
    // With the second rider off, the beam is already tipped to 10, so an item has nothing to
    // change. Tested before the name, so other items rattle it too.
    if (isDrag2) return PropAnswers::Rattle(*Obj_gan);
    const bool bag = item.name == "bao";
    if (!bag && item.name != "toukui") return;
    item.SetActive(false);
    // Neither rider is to be dragged during the trial; ResetGame enables both again.
    drag1->SetEnabled(false);
    drag2->SetEnabled(false);
    if (bag) {
      Obj_shubao->SetActive(true);
      Obj_jjiandai->SetActive(true);
    } else {
      Obj_toukui->SetActive(true);
    }
    Tweens::Rotate(*Obj_gan, 10, 0.3f);
    Utils::PlayAudio("Level1116/thud");
    RunRoutine(ResetGame());
  }

  Routine ResetGame() {
    isPlay = true;
    co_await Seconds(0.8f);
    // Hides all three props without asking which was used, just as both items are brought back
    // below.
    for (Node* shown : {Obj_shubao.Get(), Obj_jjiandai.Get(), Obj_toukui.Get()}) shown->SetActive(false);
    // Set at once, not tweened. The tip took 0.3 of the 0.8 seconds, so the beam has rested at 10
    // for about half a second before it returns to -10.
    Obj_gan->angle = isDrag2 ? 10 : -10;
    drag1->SetEnabled(true);
    drag2->SetEnabled(true);
    Require("Items/bao").SetActive(true);
    Require("Items/toukui").SetActive(true);
    ShowWrongAt(Require("pos"), {.block = false});
    isPlay = false;
  }

  Ref<Node> Obj_gan, Obj_shubao, Obj_role1, Obj_jjiandai, Obj_role2, Obj_toukui, ItemRoot, Obj_zuotui, Obj_youshou,
      Obj_youtui;
  std::vector<Ref<AButton>> items;
  std::vector<Ref<UIFollowTwo>> followers;
  Ref<DragItemToPosition> drag1, drag2;
  // The isDrag flags are never cleared: a rider taken off stays off, even through ResetGame.
  bool isPlay = false, isDrag1 = false, isDrag2 = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1116);

}  // namespace Tolvan
