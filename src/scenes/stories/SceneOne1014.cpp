#include "scenes/Story.h"

namespace Tolvan {

// The cabin's ghost is glow paint: the hand on the wall and the face in the mirror can be found only in the dark.
class SceneOne1014 final : public SceneObjectBase {
  void Init() override {
    SceneObjectBase::Init();
    handBtn = Bg<AButton>("Items/hand");
    ghostBtn = Bg<AButton>("Items/mirror");
    lightOnBtn = Bg<AButton>("bt_on");
    lightOffBtn = Bg<AButton>("bt_off");
    lightOnBtn->onClick.Add(this, &SceneOne1014::OnLightOff);
    lightOffBtn->onClick.Add(this, &SceneOne1014::OnLightOn);
    handBtn->onClick.Add(this, &SceneOne1014::FadeHand);
    ghostBtn->onClick.Add(this, &SceneOne1014::FadeGhost);
    SetGlowTappable(false);
  }

  void OnLightOff() {
    SetGlowTappable(true);
    ShowDark(true);
    Utils::PlayAudio("Level4014/hoot");
  }

  void OnLightOn() {
    SetGlowTappable(false);
    ShowDark(false);
  }

  // In the light the paint is not there to be seen; a tap on it is a tap on the wall.
  void SetGlowTappable(bool tappable) {
    for (Ref<AButton>* glow : {&handBtn, &ghostBtn}) SetTappable((*glow)->GetNode(), tappable);
  }

  void ShowDark(bool dark) {
    Utils::PlayAudio("story/switch");
    Bg("Dark").SetActive(dark);
    lightOnBtn->GetNode().SetActive(!dark);
    lightOffBtn->GetNode().SetActive(dark);
  }

  // The paint glows over the dark; once its clue is found it is gone from the picture as well.
  void FadeHand() { Bg("Dark/GlowHand").SetActive(false); }
  void FadeGhost() { Bg("Dark/GlowGhost").SetActive(false); }

  Ref<AButton> handBtn, ghostBtn, lightOnBtn, lightOffBtn;
};

REGISTER_COMPONENT(SceneOne1014);

}  // namespace Tolvan
