#include "levels/Level.h"
#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// A crying girl and a boy with a balloon: fussing over either child is wrong, the balloon carried over to her is right.
class GameLevel1194 final : public BaseGameMode {
  void InitEvent() override {
    SkeletonNv = Require<SkeletonView>("SkeletonNv");
    SkeletonYan = Require<SkeletonView>("Obj_role4/SkeletonYan");
    SkeletonNv->Play("animation", true);
    SkeletonYan->Play("animation", true);
    Obj_role3 = Require("Obj_role3");
    Obj_role4 = Require("Obj_role4");
    Obj_qiqiu = Require("Obj_role3/Obj_qiqiu");
    Btn1 = Require<AButton>("SkeletonNv");
    Btn2 = Require<AButton>("Obj_role3");
    Btn1->SetClickCallback(this, &GameLevel1194::ShowError);
    Btn2->SetClickCallback(this, &GameLevel1194::ShowError);
    Obj_qiqiu->Add<DragItemToPosition>().onEndDragCB = {this, &GameLevel1194::DropBalloon};
  }

  // Anywhere over the left third of the scene reaches her, up to the sky above her head; let go elsewhere, the balloon
  // floats back to the boy's hand rather than hanging in the air by itself.
  void DropBalloon() {
    if (!DragItem::IsInArea(*Obj_qiqiu, -404, -144, -316, 540)) return Obj_qiqiu->Require<DragItem>().ResetPosition();
    if (!Win()) return;
    Obj_qiqiu->SetActive(false);
    SkeletonNv->SetToSetupPose();
    SkeletonNv->ClearTrack();
    SkeletonNv->Play("animation2", true);
    Obj_role3->SetActive(false);
    Obj_role4->SetActive(true);
    Utils::PlayAudio("Level1194/giggle");
    CompleteAfter(1);
  }

  void ShowError() { ShowWrong(); }

  Ref<SkeletonView> SkeletonNv, SkeletonYan;
  Ref<Node> Obj_role3, Obj_role4, Obj_qiqiu;
  Ref<AButton> Btn1, Btn2;
};
REGISTER_COMPONENT(GameLevel1194);

}  // namespace Tolvan
