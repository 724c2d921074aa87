/*
 * Switches a lamp on and off and derives the whole view through the porthole from two fields,
 * lightOn and lightCount. ClickLight changes them first and then calls ShowPorthole, which sets
 * every node of the view afresh. The note opens and closes its paper independently of the lamp.
 */
#include "scenes/Story.h"

namespace Tolvan {

// The submarine's lamp shows who has the camera. Three flashes mean hello, and the thief waves back.
class SceneOne1005 final : public SceneObjectBase {
  static constexpr int kFlashesForHello = 3;

  void InitEvent() override {
    paperBtn = Require<AButton>("paperBtn");
    paperBtn->onClick.Add(this, &SceneOne1005::ClickPaper);
    Bg<AButton>("images/noteBtn").onClick.Add(this, &SceneOne1005::ClickNote);
    Bg<AButton>("images/lightBtn").onClick.Add(this, &SceneOne1005::ClickLight);
    ShowPorthole();
  }

  void ClickNote() {
    Utils::PlayAudio("story/rustle");
    paperBtn->GetNode().SetActive(true);
  }

  void ClickPaper() { paperBtn->GetNode().SetActive(false); }

  void ClickLight() {
    lightOn = !lightOn;
    Utils::PlayAudio("story/switch");
    // Only switching on counts, as the increment is skipped when the lamp goes off: the third
    // flash comes on the fifth tap.
    if (lightOn) Utils::PlayAudio(++lightCount >= kFlashesForHello ? "Level4005/hello" : "Level4005/bubbles");
    ShowPorthole();
  }

  void ShowPorthole() {
    const bool waving = lightOn && lightCount >= kFlashesForHello;
    Bg("images/light").SetActive(lightOn);
    Bg("images/eye").SetActive(lightOn);
    Reveal(Bg("Items/ItemCamera"), lightOn);
    Bg("images/hand").SetActive(waving);
    Reveal(Bg("Items/ItemHand"), waving);
  }

  Ref<AButton> paperBtn;
  int lightCount = 0;
  bool lightOn = false;
};

REGISTER_COMPONENT(SceneOne1005);

}  // namespace Tolvan
