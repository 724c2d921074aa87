#include "engine/animation/ClipAnimation.h"
#include "scenes/Story.h"

namespace Tolvan {

// Outside the tea house: the sliding door opens on the tea master, and on the tray just inside.
class SceneOne1042 final : public SceneObjectBase {
  static constexpr int kDoorwayItem = 3;

  void Init() override {
    SceneObjectBase::Init();
    Obj_door1 = Bg("images/Obj_door1");
    Obj_man = Bg("images/Obj_man");
    Obj_door2 = Bg("images/Obj_door2");
    BtnMen = Bg<AButton>("images/BtnMen");
    BtnMen->SetClickCallback(this, &SceneOne1042::ClickBtnMen);
    Obj_man->Require<ClipAnimation>().Play();
  }

  void ClickBtnMen() {
    if (Obj_door1->IsActive()) Utils::PlayAudio("story/slide");
    if (Node* tray = ItemAt(kDoorwayItem)) Reveal(*tray);
    Obj_door1->SetActive(false);
    Obj_door2->SetActive(true);
    Obj_man->SetActive(true);
  }

  Ref<Node> Obj_door1, Obj_man, Obj_door2;
  Ref<AButton> BtnMen;
};

REGISTER_COMPONENT(SceneOne1042);

}  // namespace Tolvan
