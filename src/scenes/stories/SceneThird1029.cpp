/*
 * A drop of the cloth on the basket hides it and starts a routine, which plays the washing clip
 * and then swaps the signs under Items. Separately, each condition check compares the finds with
 * the total set at start-up and, once that is reached, schedules a last sound.
 */
#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// The keeper's kitchen. The cloth over the freezer goes in the washing basket, and the lid shows who is keeping cool.
class SceneThird1029 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_bu = Bg("Obj_bu");
    Obj_bu1 = Bg("Obj_bu1");
    BtnPaizi1 = Bg<AButton>("Items/Obj_paizi1");
    BtnPaizi1->SetClickCallback(this, [this] { ClickClueItem(BtnPaizi1->GetNode()); });
    Obj_bu->Add<DragItem>().SetOnEndDragListener({this, &SceneThird1029::ReleaseCloth});
    itemsCount = 5;
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    // Four finds start nothing; the fifth begins the 3.5 second wait.
    if (FoundCount() >= itemsCount) CallLater(&SceneThird1029::DelayPlay, 3.5f);
  }

  void ReleaseCloth() {
    if (!DragItem::IsInArea(Obj_bu, -430, -240, -158, 150)) return;
    // Hidden before the routine starts, so the cloth cannot be dropped again while the clip runs.
    Obj_bu->SetActive(false);
    RunRoutine(PlayAni());
  }

  Routine PlayAni() {
    Obj_bu1->SetActive(true);
    Obj_bu1->Require<ClipAnimation>().Play();
    co_await Seconds(0.8f);
    Obj_bu1->SetActive(false);
    Bg("Washing").SetActive(true);
    // The old sign gives way to two, and Obj_paizi1 already has its tap wired in Init.
    Bg("Items/Obj_paizi").SetActive(false);
    Bg("Items/Obj_paizi1").SetActive(true);
    Bg("Items/Obj_paizi2").SetActive(true);
  }

  void DelayPlay() { Utils::PlayAudio("Level1029/1029 (9)"); }

  Ref<Node> Obj_bu, Obj_bu1;
  Ref<AButton> BtnPaizi1;
};

REGISTER_COMPONENT(SceneThird1029);

}  // namespace Tolvan
