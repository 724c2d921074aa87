#include "mechanics/rub/Rub.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"
#include "ui/framework/SpriteFrameItem.h"

namespace Tolvan {

// Who takes the diner's pies? Wipe the steamed-up window with the cloth to see, and switch the cartoons off to see
// what the dark screen shows.
class SceneOne1021 final : public SceneObjectBase {
  static constexpr float kTvAgainSeconds = 20;

  void Init() override {
    SceneObjectBase::Init();
    spriteFrameItem = Bg<SpriteFrameItem>("Images/SpriteAni");
    ghostObj = Bg("Images/guihun");
    demonObj = Bg("Images/tianshi (1)");
    clothRub = Bg<Rub>("Images/shoupa");
    BtnDianshi = Bg<AButton>("Images/BtnDianshi");

    clothRub->GetNode().Add<DragItem>();
    spriteFrameItem->GetNode().SetActive(true);
    CallLater(&SceneOne1021::ShowTV, kTvAgainSeconds);
    for (const Ref<AButton>& button : items) {
      if (button->GetNode().name != "emo") continue;
      angleBtn = button;
      // Taps pass through her to the misted glass, which points at the cloth, until she is wiped clear.
      SetTappable(button->GetNode(), false);
    }
    clothRub->SeteraserEndEvent({this, &SceneOne1021::ShowAngle});
    ghostObj->SetActive(false);
    BtnDianshi->SetClickCallback(this, &SceneOne1021::SwitchTvOff);
    Bg<AButton>("Images/Fog").SetClickCallback(this, &SceneOne1021::PointAtCloth);
    for (const char* prop : {"Counter/Coffee", "Counter/Jar", "Counter/Dome"}) Rattle(Bg(prop));
  }

  void PointAtCloth() {
    auto* touches = Require(kPicture).Get<SceneTouches>();
    if (auto* cloth = clothRub->GetNode().Get<DragNudge>(); touches && cloth && cloth->IsWaiting())
      touches->Nudge(*cloth);
  }

  void SwitchTvOff() {
    if (Node* screen = ItemAt(0)) Reveal(*screen);
    ClickTV();
  }

  void ShowTV() { spriteFrameItem->GetNode().SetActive(true); }

  void ClickTV() {
    CancelCalls(&SceneOne1021::ShowTV);
    spriteFrameItem->GetNode().SetActive(false);
  }

  void ShowAngle() {
    if (angleBtn) SetTappable(angleBtn->GetNode(), true);
    demonObj->SetActive(true);
  }

  Ref<SpriteFrameItem> spriteFrameItem;
  Ref<Node> ghostObj, demonObj;
  Ref<Rub> clothRub;
  Ref<AButton> angleBtn, BtnDianshi;
};

REGISTER_COMPONENT(SceneOne1021);

}  // namespace Tolvan
