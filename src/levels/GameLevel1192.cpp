#include "levels/Level.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// A penguin on a cloudless beach: a shake of the phone brings a cloud to shade him. Fussing over him before that only
// makes him hotter.
class GameLevel1192 final : public BaseGameMode {
  void InitEvent() override {
    SkeletonYun = Require<SkeletonView>("SkeletonYun");
    GetNode().Add<ShakePhone>().SetAction({this, &GameLevel1192::RefreshPanel}, 0.5f);
    BtnRole = Require<AButton>("BtnRole");
    BtnRole->SetClickCallback(this, &GameLevel1192::ClickBtnRole);
    Obj_yan = Require("BtnRole/Obj_yan");
    Obj_shui = Require("BtnRole/Obj_shui");
  }

  void RefreshPanel() {
    if (std::exchange(isShake, true) || !Win()) return;
    SkeletonYun->GetNode().SetActive(true);
    SkeletonYun->Play("animation", true);
    Obj_yan->SetActive(true);
    Obj_shui->SetActive(false);
    Utils::PlayAudio("Level1192/whoosh");
    CallLater([] { Utils::PlayAudio("Level1192/hum"); }, 1.2f);
    CompleteAfter(1);
  }

  void ClickBtnRole() {
    if (!isShake) ShowWrong();
  }

  Ref<AButton> BtnRole;
  Ref<Node> Obj_yan, Obj_shui;
  Ref<SkeletonView> SkeletonYun;
  bool isShake = false;
};
REGISTER_COMPONENT(GameLevel1192);

}  // namespace Tolvan
