#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// The puppy poses and the shutter clicks, but nothing comes out: the lens cap is still on. Off with it first.
class GameLevel1114 final : public BaseGameMode {
  void InitEvent() override {
    Btn_biao = Require<AButton>("bg/Btn_biao");
    BtnShot = Require<AButton>("BtnShot");
    Btn_biao->SetClickCallback(this, &GameLevel1114::ClickBtn_biao);
    BtnShot->SetClickCallback(this, &GameLevel1114::ClickBtnShot);
  }

  void ClickBtn_biao() {
    Node& cap = Btn_biao->GetNode();
    cap.Child(0).SetActive(false);
    cap.Child(1).SetActive(true);
    if (!std::exchange(isClick, true)) Utils::PlayAudio("Level1114/pop");
  }

  // With the cap on it only clicks.
  void ClickBtnShot() {
    if (!isClick || !Win()) return;
    Utils::PlayAudio("other/camera");
    Require<ClipAnimation>().Play();
    CompleteAfter(1);
  }

  Ref<AButton> Btn_biao, BtnShot;
  bool isClick = false;
};
REGISTER_COMPONENT(GameLevel1114);

}  // namespace Tolvan
