#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// The turtle takes riders as big as the outline on its sign. The fish grows a tenth with every shrimp it swims over,
// and at three it is big enough; tapping a shrimp feeds nobody.
class GameLevel1165 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Field("Obj_dayu", &GameLevel1165::Obj_dayu);
    info.Operation("Success", &GameLevel1165::Success);
    info.Operation("OnClickYu", &GameLevel1165::OnClickYu);
  }

 private:
  static constexpr float kGrowth = 0.1f;
  static constexpr float kRideScale = 1.3f;

  void InitEvent() override {
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, [this](Node& item) { ShowWrongAt(item); }});
    for (const Ref<AButton>& item : items) {
      Node& shrimp = item->GetNode();
      shrimp.Add<TriggerComponent>().SetEnterCallBack(
          {this, [this, shrimp = Ref(shrimp)](Collider& other) { OnEnterTrigger(*shrimp, other); }});
    }
    rectYu = Obj_dayu;
    auto& drag = Obj_dayu->Add<DragItemToPosition>();
    drag.onDragCB = {this, [this](const PointerEvent& event) { isDragIng = event.dragging; }};
    drag.onEndDragCB = {this, [this] {
                          isDragIng = false;
                          KeepOnStage();
                          TryRide();
                        }};
  }

  // The shrimp's trigger reports the fish's collider; it is the shrimp that goes.
  void OnEnterTrigger(Node& shrimp, Collider& other) {
    if (isOk || &other.GetNode() != Obj_dayu.Get()) return;
    shrimp.SetActive(false);
    curScale += kGrowth;
    rectYu->scale += Vec2{kGrowth};
    Utils::PlayAudio("Level1165/gulp");
    isOk = curScale >= kRideScale - 0.001f;
    if (isOk && Win()) {
      Tweens::Move(*Obj_dayu, Require("Turtle").Position() + Vec2{0, 0.6f}, 0.6f);
      Utils::PlayAudio("Level1165/ride");
      CallLater(&GameLevel1165::Success, 1);
    }
  }

  // Let go beyond the stage's edge, where the frame would hide it, the fish swims back into view.
  void KeepOnStage() {
    const Vec2 p = Obj_dayu->anchoredPosition;
    const Vec2 inside = glm::clamp(p, Vec2{-280, -400}, Vec2{280, 280});
    if (inside != p) Tweens::AnchoredMove(*Obj_dayu, inside, 0.2f);
  }

  // Brought to the turtle, or held up against its sign, while still too small: not yet.
  void TryRide() {
    if (isOk) return;
    const Vec2 at = Obj_dayu->Position();
    for (const char* name : {"Turtle", "Sign/Board"}) {
      Node& place = Require(name);
      if (place.WorldBounds().Contains(at)) return ShowWrongAt(place);
    }
  }

  void Success() { ShowRightAndCompleteAt(Below(*Obj_dayu)); }

  void OnClickYu() { Tweens::Scale(*Obj_dayu, curScale - kGrowth, 0.03f); }

  Ref<Node> ItemRoot, Obj_dayu, rectYu;
  std::vector<Ref<AButton>> items;
  float curScale = 1;
  bool isOk = false;
  bool isDragIng = false;
};
REGISTER_COMPONENT(GameLevel1165);

}  // namespace Tolvan
