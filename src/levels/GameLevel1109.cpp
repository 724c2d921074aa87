#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// A whole loaf will not go in the toaster, and nor will the knife. Drop the knife and the bread on each other to cut a
// slice; the slice goes in.
class GameLevel1109 final : public BaseGameMode {
  void InitEvent() override {
    Obj_mianbao = Require("bg/Obj_mianbao");
    Obj_mianbao3 = Require("Items/Obj_mianbao3");
    Obj_dog = Require("bg/Obj_dog");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    triDog = Obj_dog->Add<TriggerComponent>();
    triDog->triggerStayCb = {this, &GameLevel1109::TriggerStayDog};
    SkeletonMianbao = Require<SkeletonView>("Items/Obj_mianbao2");
    for (const auto& button : items) {
      Node& item = button->GetNode();
      auto& drag = item.Add<DragItem>();
      drag.pointerDownCB = {this, [this] { isStart = false; }};
      drag.onDragCB = {this, [this, name = item.name] { Itemname = name; }};
      drag.onEndDragCB = {this, &GameLevel1109::OpenWindow};
      triItem = item.Add<TriggerComponent>();
      triItem->triggerStayCb = {this, &GameLevel1109::TriggerStayItem};
    }
    Obj_mianbao2 = Require("Items/Obj_mianbao2");
    heelRide = Obj_mianbao->Add<UIFollowMove>();
    heelRide->SetTarget(Obj_mianbao3);
  }

  void OpenWindow() {
    isStart = true;
    CallLater(&GameLevel1109::StopCheck, 0.02f);
  }

  void StopCheck() { isStart = false; }

  // The knife and the bread meet. It may run on every step of the window, and so cut again; only the last cut's
  // animation gets to its end.
  void TriggerStayItem(Collider& other) {
    if (!isStart || other.Name() == "Obj_dog") return;
    Obj_mianbao2->SetActive(true);
    if (other.Name() != Itemname) Cut(other.Name() == "dao");
    if (!sliceDrag) {
      sliceDrag = Obj_mianbao3->Add<DragItemToPosition>();
      sliceDrag->pointerDownCB = {this, [this] { isStart = false; }};
      sliceDrag->onEndDragCB = {this, &GameLevel1109::ReleaseSlice};
    }
    isOk = true;
  }

  // The cut is made where the thing that lay still was lying: the knife on the left, the bread on the right.
  void Cut(bool onTheKnife) {
    if (onTheKnife) {
      Obj_mianbao2->anchoredPosition = {-185, -227};
      Obj_mianbao3->anchoredPosition = {-223, -260};
      Obj_mianbao->anchoredPosition = {-162, -333};
    } else {
      Obj_mianbao2->anchoredPosition = {141, -227};
      Obj_mianbao3->anchoredPosition = {103, -260};
    }
    Require("Items/mianbao").SetActive(false);
    Require("Items/dao").SetActive(false);
    SkeletonMianbao->Play("animation2").OnComplete({this, &GameLevel1109::SetIsFinish});
    Utils::PlayAudio("Level1109/saw");
  }

  void SetIsFinish() {
    SkeletonMianbao->SetToSetupPose();
    Obj_mianbao2->SetActive(false);
    Obj_mianbao->SetActive(true);
    Obj_mianbao3->SetActive(true);
  }

  // The rest of the loaf rides along with the slice, and is put down on the worktop once the slice is let go.
  void ReleaseSlice() {
    isStart = true;
    heelRide->SetEnabled(false);
    Obj_mianbao->anchoredPosition = {7, -50};
    CallLater(&GameLevel1109::StopCheck, 0.02f);
  }

  void TriggerStayDog(Collider& other) {
    if (!isStart) return;
    isStart = false;
    Node& item = other.GetNode();
    if (item.name != "Obj_mianbao3" || !isOk) return ShowWrongAt(item);
    if (!Win()) return;
    item.SetPosition(Require("pos").Position());
    RunRoutine(Toast(item));
    CompleteAfter(1);
  }

  Routine Toast(Ref<Node> slice) {
    Tweens::MoveY(*slice, slice->Position().y - 0.4f, 0.15f).Ease(Ease::Linear);
    co_await Seconds(0.15f);
    slice->SetActive(false);
    Obj_dog->Require<SkeletonView>().Play("toast");
    Utils::PlayAudio("Level1109/ding");
  }

  Ref<Node> Obj_mianbao, Obj_dog, ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<Node> Obj_mianbao2, Obj_mianbao3;
  Ref<TriggerComponent> triItem, triDog;
  bool isStart = false;
  bool isOk = false;
  Ref<SkeletonView> SkeletonMianbao;
  std::string Itemname;
  Ref<DragItemToPosition> sliceDrag;
  Ref<UIFollowMove> heelRide;
};
REGISTER_COMPONENT(GameLevel1109);

}  // namespace Tolvan
