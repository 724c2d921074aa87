#include "scenes/Story.h"

namespace Tolvan {

// The cabin: finding the tape plays what the deck camera saw. A splash outside follows the way to the bunks.
class SceneObjectTwo1024 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    Obj_temp = Require("Obj_temp");
    Obj_tv = Obj_temp->Require("Obj_tv");
    BtnDinshi = Bg<AButton>("Items/BtnDinshi");
    Obj_tv->Require<AButton>().SetClickCallback(this, [this] { Obj_tv->SetActive(false); });
    BtnDinshi->SetClickCallback(this, &SceneObjectTwo1024::ClickBtnDinshi);
  }

  float DelaySwitchScene() override { return 1; }

  void ExcuteEvent() override { Utils::PlayAudio("Level1024/1024 (12)"); }

  void ClickBtnDinshi() {
    ClickClueItem(BtnDinshi->GetNode());
    Obj_tv->SetActive(true);
  }

  Ref<Node> Obj_temp, Obj_tv;
  Ref<AButton> BtnDinshi;
};

REGISTER_COMPONENT(SceneObjectTwo1024);

}  // namespace Tolvan
