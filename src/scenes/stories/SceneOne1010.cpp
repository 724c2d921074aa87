#include "scenes/Story.h"

namespace Tolvan {

// The lamp went dark: its bulb is missing. The logbook is in the desk drawer, and the binoculars show where it went.
class SceneOne1010 final : public SceneObjectBase {
  static constexpr size_t kBinoculars = 4, kLogbook = 5;

  void Init() override {
    SceneObjectBase::Init();
    Obj_tanchuang = Require("Obj_temp/Obj_tanchuang");
    BtnMask = Require<AButton>("Obj_temp/BtnMask");
    BtnChouti = Bg<AButton>("images/BtnChouti");
    Obj_chouti = Bg("images/Obj_chouti");
    BtnChouti->SetClickCallback(this, &SceneOne1010::OpenDrawer);
    BtnMask->SetClickCallback(this, &SceneOne1010::CloseView);
    if (Node* binoculars = ItemAt(kBinoculars))
      binoculars->Require<AButton>().onClick.Add(this, &SceneOne1010::OpenView);
  }

  void OpenDrawer() {
    Utils::PlayAudio("story/slide");
    BtnChouti->SetEnabled(false);
    Obj_chouti->SetActive(true);
    if (Node* logbook = ItemAt(kLogbook)) Reveal(*logbook);
  }

  void OpenView() {
    Obj_tanchuang->SetActive(true);
    BtnMask->GetNode().SetActive(true);
  }

  void CloseView() {
    BtnMask->GetNode().SetActive(false);
    Obj_tanchuang->SetActive(false);
  }

  Ref<Node> Obj_tanchuang, Obj_chouti;
  Ref<AButton> BtnMask, BtnChouti;
};

REGISTER_COMPONENT(SceneOne1010);

}  // namespace Tolvan
