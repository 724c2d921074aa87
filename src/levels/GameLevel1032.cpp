#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// The hero's cape hangs limp for the photo. Flick the car off the wind machine, then drag that under his feet.
class GameLevel1032 final : public BaseGameMode {
  void InitEvent() override {
    dong = Require("bg/dong");
    Watch(dong->Add<DragItemToPosition>());
    for (AButton* item : Require("Items").GetInChildren<AButton>()) Watch(item->GetNode().Add<DragItem>());
    dragItem = Require("bg/car").Add<DragItemLeftRight>();
    dragItem->distance = 10;
    dragItem->onEndDragCB = {this, &GameLevel1032::OnCarDragEnd};
    for (auto path : {"role1", "role3", "role4"})
      Require(path).Add<TriggerComponent>().triggerExitCb = {this, &GameLevel1032::TriggerExit};
    Require<TriggerComponent>("role1").triggerStayCb = {this, &GameLevel1032::TriggerStay};
    Require<SkeletonView>("role4").Play("animation", true);
  }

  void Watch(DragItem& drag) {
    drag.pointerDownCB = {this, [this] { isStart = false; }};
    drag.onEndDragCB = {this, [this] { isStart = true; }};
  }

  void OnCarDragEnd() {
    if (dragItem->dataValue.x <= 0) return;
    Tweens::LocalMoveX(dragItem->GetNode(), -800, 1).Ease(Ease::InOutBack);
    CallLater(&GameLevel1032::PlaySkeleon, 0.8f);
  }

  void PlaySkeleon() {
    dong->Require("feng").SetActive(true);
    dong->Require<SkeletonView>("feng").Play("animation", true);
  }

  // A prop that was dropped on somebody is judged as it slides home.
  void TriggerExit(Collider& other) {
    if (std::exchange(isStart, false) && other.Name() != "feng") ShowWrongAt(other.GetNode());
  }

  void TriggerStay(Collider& other) {
    if (!isStart || other.Name() != "feng" || !MarkWon()) return;
    dong->anchoredPosition = {-178, 0};
    dong->Require<DragItem>().SetEnabled(false);
    Require("role1").SetActive(false);
    Require("role2").SetActive(true);
    Require<SkeletonView>("role2").Play("animation", true);
    RunRoutine(Play());
  }

  Routine Play() {
    co_await Seconds(1);
    Require("role3/biaoqing1").SetActive(false);
    Require("role3/biaoqing2").SetActive(true);
    Require<SkeletonView>("role4").Play("animation2", true);
    Utils::PlayAudio("other/Aa");
    CallLater([] { Utils::PlayAudio("other/camera"); }, 0.1f);
    OnGameEnd();
    CompleteAfter(2);
  }

  Ref<Node> dong;
  Ref<DragItemLeftRight> dragItem;
  // Something has been let go, and neither pressed again nor judged.
  bool isStart = false;
};
REGISTER_COMPONENT(GameLevel1032);

}  // namespace Tolvan
