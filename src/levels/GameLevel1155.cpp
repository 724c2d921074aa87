#include "engine/input/Input.h"
#include "levels/Level.h"

namespace Tolvan {

// A bat that sits the right way up can't sleep. Turn the phone over and back, and it swings round to hang under its
// branch.
class GameLevel1155 final : public BaseGameMode {
  void InitEvent() override {
    Obj_taiyang = Require("bg/Obj_taiyang");
    Obj_bianfu1 = Require("bg/Obj_bianfu1");
    Obj_bianfu2 = Require("bg/Obj_bianfu2");
    for (Node* node : {Obj_taiyang.Get(), Obj_bianfu1.Get()})
      node->Add<DragItem>().onEndDragCB = {this, [this, node = Ref(*node)] { ShowWrongAt(*node); }};
    Service<Input>().gyroscopeEnabled = true;
  }

  void OnFrame() override {
    if (isSuccess) return;
    BaseGameMode::OnFrame();
    const float y = std::abs(Service<Input>().Attitude().y);
    if (y >= 0.8f && !isBack) {
      Obj_bianfu1->SetActive(false);
      Obj_bianfu2->SetActive(true);
      isBack = true;
    }
    if (y > 0.2f || !isBack) return;
    isSuccess = true;
    Tweens::Rotate(*Obj_bianfu2, -180, 0.3f);
    Utils::PlayAudio("Level1155/flip");
    if (Win()) CompleteAfter(1);
  }

  Ref<Node> Obj_taiyang, Obj_bianfu1, Obj_bianfu2;
  bool isBack = false;
  bool isSuccess = false;
};
REGISTER_COMPONENT(GameLevel1155);

}  // namespace Tolvan
