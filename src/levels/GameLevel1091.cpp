#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// The hare always wins. A stone or a branch on the track it simply jumps; a pond stops it, and the tortoise swims
// across to the finish. Both races run on fixed marks and times.
class GameLevel1091 final : public BaseGameMode {
  void InitEvent() override {
    bg = Require("bg");
    SkeletonShui = Require<SkeletonView>("SkeletonShui");
    SkeletonTu = Require<SkeletonView>("SkeletonTu");
    SkeletonGui = Require<SkeletonView>("SkeletonGui");
    SkeletonTu->Play("animation", true);
    SkeletonGui->Play("animation", true);
    Obj_water = Require("Obj_water");
    ItemRoot = Require("Items");
    drags.emplace_back(AddDrag(*Obj_water));
    for (AButton* item : ItemRoot->GetInChildren<AButton>()) {
      items.emplace_back(item);
      drags.emplace_back(AddDrag(item->GetNode()));
    }
    Obj_pos1 = Require("Obj_pos/Obj_pos1");
    Obj_pos2 = Require("Obj_pos/Obj_pos2");
    bg->Add<TriggerComponent>().SetStayCallBack({this, &GameLevel1091::TriggerStayScene});
  }

  Ref<DragItemToPosition> AddDrag(Node& item) {
    auto& drag = item.Add<DragItemToPosition>();
    drag.pointerDownCB = {this, [this] {
                            isStart = false;
                            isTrigger = false;
                          }};
    drag.onEndDragCB = {this, [this, self = Ref(drag)] {
                          isStart = true;
                          CallLater(&GameLevel1091::StopCheck, 0.02f);
                          curDragItem = self;
                          SetEnable(false);
                          CallLater(&GameLevel1091::DelayCheck, 0.05f);
                        }};
    return drag;
  }

  void SetEnable(bool enabled) {
    for (const Ref<DragItemToPosition>& drag : drags)
      if (drag) drag->SetEnabled(enabled);
  }

  void StopCheck() { isStart = false; }

  // Let go anywhere but on the track, the thing goes back where it came from.
  void DelayCheck() {
    if (isTrigger || !curDragItem) return;
    curDragItem->ResetPosition();
    curDragItem->SetEnabled(true);
    SetEnable(true);
  }

  void ResetPosition() {
    if (!curDragItem) return;
    curDragItem->ResetPosition();
    curDragItem = nullptr;
  }

  void TriggerStayScene(Collider& other) {
    pathList.clear();
    for (Node* point : Require("path").Children()) pathList.push_back(point->Position());
    if (!isStart) return;
    Node& item = other.GetNode();
    const bool obstacle = item.name == "shitou" || item.name == "shuzhi", water = &item == Obj_water.Get();
    // Whatever else is dropped here is a miss, and slides back like one.
    if (!obstacle && !water) return;
    bg->Require<Collider>().SetEnabled(false);
    isStart = false;
    isTrigger = true;
    if (obstacle) {
      item.SetPosition(Obj_pos2->Position());
      RunRoutine(PlayAnimationTu());
      RunRoutine(PlayAnimationGui());
      return;
    }
    item.SetPosition(Obj_pos1->Position());
    SkeletonShui->GetNode().SetActive(true);
    RunRoutine(PlayAnimationTuByWater());
    RunRoutine(PlayAnimationGuiByWater());
  }

  static void Restart(SkeletonView& view, std::string_view animation) {
    view.SetToSetupPose();
    view.ClearTrack();
    view.Play(animation, true);
  }

  // The hare runs up, jumps the obstacle, dashes home and waits for the tortoise to give up.
  Routine PlayAnimationTu() {
    Node& hare = SkeletonTu->GetNode();
    Node& tortoise = SkeletonGui->GetNode();
    Tweens::LocalMoveX(hare, -109, 0.5f);
    Restart(*SkeletonTu, "animation2");
    co_await Seconds(0.5f);
    SkeletonTu->Queue("animation3");
    Tweens::Path(hare, pathList, 0.5f);
    Utils::PlayAudio("Level1091/boing");
    co_await Seconds(0.5f);
    SkeletonTu->Queue("animation2", true);
    Tweens::LocalMoveX(hare, 266, 0.3f);
    co_await Seconds(0.5f);
    Restart(*SkeletonTu, "animation");
    Tweens::Pause(tortoise);
    SkeletonGui->Queue("animation", true);
    Utils::PlayAudio("Level1091/hmph");
    co_await Seconds(0.5f);
    // Back to the start for another go; the tortoise's stopped run is dropped, not resumed.
    Tweens::Kill(hare);
    Tweens::Kill(tortoise);
    hare.anchoredPosition = {-259, -166};
    tortoise.anchoredPosition = {-259, -49};
    StopAllRoutines();
    ShowError(tortoise);
    ResetPosition();
  }

  Routine PlayAnimationGui() {
    Tweens::LocalMoveX(SkeletonGui->GetNode(), 266, 3);
    Restart(*SkeletonGui, "animation2");
    co_await Seconds(3);
  }

  // The hare stops at the water's edge.
  Routine PlayAnimationTuByWater() {
    Tweens::LocalMoveX(SkeletonTu->GetNode(), -99, 0.6f);
    Restart(*SkeletonTu, "animation2");
    co_await Seconds(0.6f);
    Restart(*SkeletonTu, "animation");
    Utils::PlayAudio("Level1091/hmph");
  }

  // The tortoise walks in, swims across with a splash, and walks on to the finish.
  Routine PlayAnimationGuiByWater() {
    Win();
    Node& tortoise = SkeletonGui->GetNode();
    Tweens::LocalMoveX(tortoise, -75, 1).OnComplete({this, [this] {
                                                       SkeletonGui->GetNode().anchoredPosition = {-1, -49};
                                                     }});
    Restart(*SkeletonGui, "animation2");
    co_await Seconds(1);
    SkeletonGui->Queue("animation3", true);
    SkeletonShui->Play("animation", true);
    SkeletonShui->GetNode().SetActive(true);
    CallLater(&GameLevel1091::SetFollow, 0);
    Tweens::LocalMoveX(tortoise, 92, 0.7f);
    Utils::PlayAudio("Level1091/splash");
    co_await Seconds(0.6f);
    SkeletonShui->GetNode().SetActive(false);
    SkeletonGui->Queue("animation2", true);
    Tweens::LocalMoveX(tortoise, 266, 0.8f);
    co_await Seconds(0.8f);
    SkeletonGui->Queue("animation", true);
    Utils::PlayAudio("Level1091/fanfare");
    CallLater(&GameLevel1091::Success, 1);
  }

  void SetFollow() { SkeletonShui->GetNode().GetOrAdd<UIFollow>().SetTarget(SkeletonGui->GetNode()); }

  void ShowError(Node& tortoise) {
    SetEnable(true);
    bg->Require<Collider>().SetEnabled(true);
    ShowWrongAt(Below(tortoise), {.block = false});
  }

  void Success() { ShowRightAndComplete(); }

  Ref<Node> Obj_water, ItemRoot, bg, Obj_pos1, Obj_pos2;
  std::vector<Ref<AButton>> items;
  std::vector<Ref<DragItemToPosition>> drags;
  Ref<SkeletonView> SkeletonShui, SkeletonTu, SkeletonGui;
  std::vector<Vec2> pathList;
  Ref<DragItemToPosition> curDragItem;
  bool isStart = false;
  bool isTrigger = false;
};
REGISTER_COMPONENT(GameLevel1091);

}  // namespace Tolvan
