#include "scenes/Story.h"

namespace Tolvan {

// The attic room: the key on the suitcase opens the chest of drawers, and what lies inside is a clue. Once six things
// are found, someone knocks on the attic door.
class SceneThird1050 final : public SceneObjectBase {
  static constexpr size_t kInDrawer = 5;
  static constexpr int kFindsBeforeKnocking = 6;
  static constexpr float kKnockAfter = 2, kKnockFrame = 0.1f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_Window = Require("Obj_window");
    Obj_qiaomen = Require("Obj_window/Obj_qiaomen");
    Obj_xingli = Bg("Obj_temp/Obj_xingli");
    Obj_choutikai = Bg("Obj_temp/Obj_choutikai");
    Obj_yaoshi = Obj_xingli->Require("yaoshi");
    Obj_yaoshi->Add<DragItem>().SetOnEndDragListener({this, &SceneThird1050::DropKey});
    if (Node* inside = ChildAt(*Obj_Window, 1))
      inside->Require<AButton>().SetClickCallback(this, &SceneThird1050::TakeFromDrawer);
  }

  float DelaySwitchScene() override { return 3; }

  void DropKey() {
    if (!DragItem::IsInArea(*Obj_yaoshi, -194, -132, -6.2f, 25)) return;
    Obj_yaoshi->SetActive(false);
    Obj_choutikai->SetActive(true);
    Utils::PlayAudio("story/unlock");
    // What the drawer holds shows with it; until then it is not there to be tapped.
    if (Node* inside = ChildAt(*Obj_Window, 1)) inside->SetActive(true);
  }

  void TakeFromDrawer() {
    if (Node* inside = ChildAt(*Obj_Window, 1)) inside->SetActive(false);
    if (Node* item = ItemAt(kInDrawer)) ClickClueItem(*item);
  }

  void CheckCondition() override {
    if (FoundCount() == kFindsBeforeKnocking) RunRoutine(PlayQiaoMen());
  }

  Routine PlayQiaoMen() {
    co_await Seconds(kKnockAfter);
    ShowKnock(0, true);
    Utils::PlayAudio("Level4050/door");
    co_await Seconds(kKnockFrame);
    ShowKnock(0, false);
    ShowKnock(1, true);
    Utils::PlayAudio("Level4050/door");
    co_await Seconds(kKnockFrame);
    ShowKnock(0, false);
    ShowKnock(1, false);
    ShowKnock(2, true);
    co_await Seconds(kKnockFrame);
    ShowKnock(2, false);
    Utils::PlayAudio("Level4050/door");
  }

  void ShowKnock(size_t frame, bool shown) const {
    if (Node* knock = ChildAt(*Obj_qiaomen, frame)) knock->SetActive(shown);
  }

  Ref<Node> Obj_Window, Obj_qiaomen, Obj_xingli, Obj_choutikai, Obj_yaoshi;
};

REGISTER_COMPONENT(SceneThird1050);

}  // namespace Tolvan
