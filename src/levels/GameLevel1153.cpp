#include "engine/animation/ClipAnimation.h"
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// The little fish grows a tenth with every snack it swallows; three make it the biggest, and a tap shows it off.
class GameLevel1153 final : public BaseGameMode {
  void InitEvent() override {
    Obj_dayu = Require("Obj_dayu");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, [this](Node& item) { ShowWrongAt(item); }});
    for (const Ref<AButton>& item : items) item->GetNode().Add<DragItemToPosition>();

    auto& press = Obj_dayu->Add<LongPressButton>();
    press.transition = Button::Transition::None;
    press.my_longPressTime = 0;
    press.SetClickCallback(this, &GameLevel1153::OnClickYu);
    press.cb2 = {this, &GameLevel1153::OnReleaseYu};
    Obj_dayu->Add<TriggerComponent>().SetEnterCallBack({this, &GameLevel1153::OnEnterTrigger});
    auto& drag = Obj_dayu->Add<DragItemToPosition>();
    drag.onDragCB = {this, [this](const PointerEvent& event) { isDragIng = event.dragging; }};
    drag.onEndDragCB = {this, [this] { isDragIng = false; }};
  }

  void OnClickYu() { Tweens::Scale(*Obj_dayu, curScale - 0.1f, 0.03f); }

  // The release comes before the end of a drag, so letting go after a swim is not a wrong tap.
  void OnReleaseYu() {
    Tweens::Scale(*Obj_dayu, curScale, 0.03f);
    if (isOk) return Finish();
    if (!isDragIng) ShowWrongAt(*Obj_dayu);
  }

  void OnEnterTrigger(Collider& other) {
    Node& snack = other.GetNode();
    if (!snack.IsWithin(*ItemRoot)) return;
    snack.SetActive(false);
    curScale += 0.1f;
    Obj_dayu->scale += Vec2{0.1f};
    isOk = curScale >= 1.3f - 1e-4f;
    Utils::PlayAudio("Level1153/gulp");
    if (isOk && !isDragIng) Finish();
  }

  void Finish() {
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1153/win");
    CallLater(&GameLevel1153::Success, 1);
  }

  void Success() { ShowRightAndCompleteAt(Below(*Obj_dayu)); }

  Ref<Node> Obj_dayu, ItemRoot;
  std::vector<Ref<AButton>> items;
  float curScale = 1;
  bool isOk = false;
  bool isDragIng = false;
};
REGISTER_COMPONENT(GameLevel1153);

}  // namespace Tolvan
