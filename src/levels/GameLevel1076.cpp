/*
 * Drag callbacks and collider triggers work through three shared fields: isStart is true while an
 * item is held, isFail marks a drag already spoiled, and Itemname tells which item is moving.
 * TriggerEnter reads them to choose between a win and RunOff. RunOff shows a running figure in the
 * item's place and leaves it to ResetPos, half a second later, to put everything back.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// The cat and the fish may meet, either way round, as long as neither is dragged over the sleeping dog. The level is
// won at the first touch, before the finger lifts.
class GameLevel1076 final : public BaseGameMode {
  void InitEvent() override {
    SkeletonMao = Require<SkeletonView>("SkeletonMao");
    SkeletonYu = Require<SkeletonView>("SkeletonYu");
    ItemRoot = Require("Items");
    obj_success = Require("Obj_success");
    obj_success1 = Require("Obj_success1");
    itemList = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : itemList) {
      Node& node = item->GetNode();
      auto& drag = node.Add<DragItemToPosition>();
      drag.pointerDownCB = {this, [this] {
                              isStart = true;
                              // A new press wipes the failure, so one spoiled drag does not block
                              // the next.
                              isFail = false;
                            }};
      drag.onDragCB = {this, [this, item = Ref(node)] { Itemname = item->name; }};
      drag.onEndDragCB = {this, [this, drag = Ref(drag)] {
                            isStart = false;
                            if (isFail) drag->ResetPosition();
                          }};
      node.Add<TriggerComponent>().SetEnterCallBack({this, &GameLevel1076::TriggerEnter});
    }
  }

  void TriggerEnter(Collider& other) {
    const std::string& name = other.GetNode().name;
    // Each wired item carries the trigger, so one meeting can be reported from both sides; the
    // report that names the dragged item itself is dropped. isFail keeps a spoiled drag from
    // winning or failing a second time.
    if (!isStart || isFail || name == Itemname) return;
    if (name == "bg") return RunOff();
    if (name != "mao" && name != "yu") return;
    if (!Win()) return;
    // Both animals give way to one picture, chosen by who was moved: dragging mao onto yu reports
    // yu and shows obj_success, while dragging yu onto mao shows obj_success1.
    Require("Items/mao").SetActive(false);
    Require("Items/yu").SetActive(false);
    (name == "mao" ? obj_success1 : obj_success)->SetActive(true);
    Utils::PlayAudio("Level1076/hello");
    CallLater(&GameLevel1076::Success, 1);
  }

  // Whoever brushed the dog bolts, and a moment later both are back where they started.
  void RunOff() {
    // Set before the name check, so any other item that touches bg is also sent back on release.
    isFail = true;
    if (Itemname != "mao" && Itemname != "yu") return;
    const bool cat = Itemname == "mao";
    Require(cat ? "Items/mao" : "Items/yu").SetActive(false);
    SkeletonView& runner = cat ? *SkeletonMao : *SkeletonYu;
    runner.GetNode().SetActive(true);
    if (!cat) Tweens::LocalMoveX(runner.GetNode(), 191, 0.5f);
    runner.Play("animation", true);
    Utils::PlayAudio("Level1076/woof");
    CallLater(&GameLevel1076::ResetPos, 0.5f);
  }

  void ResetPos() {
    SkeletonMao->GetNode().SetActive(false);
    SkeletonYu->GetNode().SetActive(false);
    SkeletonYu->GetNode().anchoredPosition = {6.3f, 0};
    SkeletonMao->GetNode().anchoredPosition = {-4, -26};
    for (auto [path, home] : {std::pair{"Items/mao", Vec2{11, -163}}, std::pair{"Items/yu", Vec2{-20, 203}}}) {
      Node& item = Require(path);
      // A tween still running on the item would go on moving it away from the home position set
      // next.
      Tweens::Kill(item);
      item.anchoredPosition = home;
      item.SetActive(true);
    }
    ShowWrongAt(Require("pos"));
  }

  void Success() { ShowRightAndCompleteAt(Require("pos")); }

  Ref<SkeletonView> SkeletonMao, SkeletonYu;
  Ref<Node> ItemRoot, obj_success, obj_success1;
  std::vector<Ref<AButton>> itemList;
  bool isStart = false;
  bool isFail = false;
  std::string Itemname;
};
REGISTER_COMPONENT(GameLevel1076);

}  // namespace Tolvan
