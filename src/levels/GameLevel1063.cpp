#include "levels/Level.h"
#include "mechanics/press/PressDragButtons.h"
#include "mechanics/sensors/ShakePhone.h"

namespace Tolvan {

// A toy lies under the fries, and the boy lets nobody touch a fry. Shake the bag and the big thing rises to the top.
class GameLevel1063 final : public BaseGameMode {
  void InitEvent() override {
    shutiao = Require("bg/shutiao");
    tong = Require("bg/tong");
    ObJShutiao = Require("bg/ObJShutiao");
    ObJShutiao1 = Require("bg/ObJShutiao2");
    for (Node* fry : ObJShutiao->Children()) {
      auto& press = fry->Add<PressBtnThree>();
      press.transition = Button::Transition::None;
      press.my_longPressTime = 0;
      press.onDragCB = {this, &GameLevel1063::OnDragIng};
      press.cb2 = {this, &GameLevel1063::OnLongPressUp};
    }
    BtnSuccess = Require<AButton>("bg/ObJShutiao2/success");
    BtnSuccess->SetClickCallback(this, &GameLevel1063::ClickSuccess);
    shakePhone = GetNode().Add<ShakePhone>();
    shakePhone->SetAction({this, &GameLevel1063::ShakeAction}, 0.5f);
  }

  void OnDragIng(Vec2 finger, Vec2 /*pressedAt*/) {
    shutiao->SetActive(true);
    shutiao->SetPosition(finger);
  }

  // Any touch of a fry, a plain tap included.
  void OnLongPressUp() {
    shutiao->SetActive(false);
    auto& boy = tong->Require<SkeletonView>();
    boy.Play("refuse");
    boy.Queue("idle", true);
    ShowWrongAt(Below(*tong));
  }

  void ShakeAction() {
    shakePhone->SetEnabled(false);
    // A fry held through the shake loses its bag, and with it the release that would hide it.
    shutiao->SetActive(false);
    ObJShutiao->SetActive(false);
    ObJShutiao1->SetActive(true);
    Utils::PlayAudio("Level1063/rustle");
  }

  void ClickSuccess() {
    if (!Win()) return;
    Utils::PlayAudio("Level1063/pop");
    // The glow only ever asked for this tap.
    Require("bg/ObJShutiao2/Halo").SetActive(false);
    tong->Require<SkeletonView>().Play("cheer", true);
    Tweens::LocalMove(BtnSuccess->GetNode(), {-212, 14}, 0.5f);
    CallLater([this] { ShowRightAndCompleteAt(Below(*tong)); }, 1);
  }

  Ref<Node> shutiao, ObJShutiao, ObJShutiao1, tong;
  Ref<ShakePhone> shakePhone;
  Ref<AButton> BtnSuccess;
};
REGISTER_COMPONENT(GameLevel1063);

}  // namespace Tolvan
