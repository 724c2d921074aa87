#include "levels/Level.h"

namespace Tolvan {

// No elephant fits under a car roof. Lift the roof off first, and the elephant rides away in the open car.
class GameLevel1117 final : public BaseGameMode {
  void InitEvent() override {
    Obj_car = Require("bg/Obj_car");
    Obj_daxiang1 = Require("bg/Obj_car/Obj_daxiang1");
    Obj_weiqi = Require("bg/Obj_car/che/Obj_weiqi");
    Obj_ding = Require("bg/Obj_car/Obj_ding");
    Obj_daxiang = Require("bg/Obj_daxiang");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    drop.Onto(*Obj_car, [this](Node& item) { TriggerStay(item); });
    Obj_ding->Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1117::TakeRoofOff};
    drop.Watch(*Obj_daxiang);
    for (const Ref<AButton>& item : items) drop.Watch(item->GetNode());
  }

  // Wherever it is let go, the roof is off; it comes to rest against the wall.
  void TakeRoofOff() {
    isOk = true;
    Obj_ding->SetActive(false);
    Node& laid = Require("bg/RoofLaid");
    const Vec2 rest = laid.Position();
    laid.SetPosition(Obj_ding->Position());
    laid.SetActive(true);
    Tweens::Move(laid, rest, 0.3f);
    Utils::PlayAudio("Level1117/clunk");
  }

  void TriggerStay(Node& item) {
    if (&item != Obj_daxiang.Get() || !isOk) return ShowWrongAt(item);
    if (!Win()) return;
    item.SetActive(false);
    RunRoutine(PlayAnimation());
  }

  Routine PlayAnimation() {
    Obj_ding->SetActive(false);
    Obj_daxiang1->SetActive(true);
    Utils::PlayAudio("Level1117/toot");
    co_await Seconds(0.5f);
    Tweens::LocalMoveX(*Obj_car, -702, 0.5f);
    Obj_weiqi->SetActive(true);
    Utils::PlayAudio("Level1117/vroom");
    co_await Seconds(0.5f);
    ShowRightAndComplete();
  }

  Ref<Node> Obj_car, Obj_daxiang1, Obj_weiqi, Obj_ding, Obj_daxiang, ItemRoot;
  std::vector<Ref<AButton>> items;
  bool isOk = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1117);

}  // namespace Tolvan
