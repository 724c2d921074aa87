#include "scenes/Story.h"

namespace Tolvan {

// The control booth: the first clue is the monitor, and finding it shows what its camera sees until a tap closes it.
class SceneObjectTwo1031 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    BtnMask = Require<AButton>("BtnMask");
    Obj_temp = Require("Obj_temp");
    Obj_dianshi = Require("Obj_temp/Obj_dianshi");
    if (Node* first = ItemAt(0)) {
      television = first;
      first->Require<AButton>().SetClickCallback(this, &SceneObjectTwo1031::ClickTelevision);
    }
    BtnMask->SetClickCallback(this, &SceneObjectTwo1031::ClickMask);
  }

  void ClickTelevision() {
    Obj_dianshi->SetActive(true);
    BtnMask->GetNode().SetActive(true);
    ClickClueItem(*television);
  }

  void ClickMask() {
    Obj_dianshi->SetActive(false);
    BtnMask->GetNode().SetActive(false);
  }

  Ref<AButton> BtnMask;
  Ref<Node> Obj_temp, Obj_dianshi, television;
};

REGISTER_COMPONENT(SceneObjectTwo1031);

}  // namespace Tolvan
