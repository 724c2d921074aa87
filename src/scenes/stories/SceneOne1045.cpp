#include "scenes/SceneWindow.h"
#include "scenes/Story.h"

namespace Tolvan {

// The observatory's "ghost". Ten clues lie in the dome, in an old photo and in the telescope's view; the coat, its
// reflection, the glow sticker and the hatch each change the picture as they are found.
class SceneOne1045 final : public SceneObjectBase {
 public:
  static void Describe(ClassInfo& info) {
    SceneObjectBase::Describe(info);
    // The mask closes whichever close-up is open, and then itself.
    info.Operation("HidePhoto", &SceneOne1045::HidePhoto);
    info.Operation("HideTelescope", &SceneOne1045::HideTelescope);
    info.Operation("HideMask", &SceneOne1045::HideMask);
  }

 private:
  static constexpr int kClues = 10;

  void Init() override {
    SceneObjectBase::Init();
    photoBtn = Bg<AButton>("images/photoBtn");
    telescopeBtn = Bg<AButton>("images/telescopeBtn");
    photoBtn->onClick.Add(this, &SceneOne1045::ShowPhoto);
    telescopeBtn->onClick.Add(this, &SceneOne1045::ShowTelescope);
    photoBigBtn = Require("window/photoBig");
    telescopeBigBtn = Require("window/telescopeBig");
    Clue("itemFace").Require<AButton>().onClick.Add(this, &SceneOne1045::ClickFace);
    Clue("itemGirl").Require<AButton>().onClick.Add(this, &SceneOne1045::ClickGirl);
    Clue("itemGirl2").Require<AButton>().onClick.Add(this, &SceneOne1045::ClickGirl2);
    Clue("itemHead").Require<AButton>().onClick.Add(this, &SceneOne1045::ClickHead);
    faceObj = Bg("images/picFace2");
    girlHeadObj2 = Bg("images/girl/head2");
    girlObj2 = Bg("images/girl2");
    girlHead3 = Bg("images/girlHead3");
    itemsCount = kClues;

    // The close-ups' clues count for the scene as well; both close-ups are still open, so all are collected.
    items.clear();
    for (clueItem* clue : GetNode().GetInChildren<clueItem>()) {
      auto& button = clue->Require<AButton>();
      items.emplace_back(button);
      button.SetClickCallback(this, &SceneOne1045::ClickClueItem, clue->GetNode());
    }

    photoWindow = photoBigBtn->Require<SceneWindow>();
    telescopeWindow = telescopeBigBtn->Require<SceneWindow>();
    for (SceneWindow* window : {&*photoWindow, &*telescopeWindow}) {
      window->Init(*this);
      window->onClose = {this, &SceneOne1045::HideMask};
    }
    photoBigBtn->SetActive(false);
    telescopeBigBtn->SetActive(false);
  }

  void ShowPhoto() { Open(*photoBigBtn, *photoWindow); }
  void ShowTelescope() { Open(*telescopeBigBtn, *telescopeWindow); }

  void Open(Node& node, SceneWindow& window) {
    Require("window/BtnMask").SetActive(true);
    node.SetActive(true);
    window.Show();
  }

  void HidePhoto() {
    photoBigBtn->SetActive(false);
    photoWindow->Hide();
  }

  void HideTelescope() {
    telescopeBigBtn->SetActive(false);
    telescopeWindow->Hide();
  }

  void HideMask() { Require("window/BtnMask").SetActive(false); }

  void ClickFace() {
    Utils::PlayAudio("Level4045/stars");
    faceObj->SetActive(true);
  }

  void ClickGirl() { girlHeadObj2->SetActive(true); }
  void ClickGirl2() { girlObj2->Require<Image>().color = Color{1, 1, 1, 0.5f}; }

  void ClickHead() {
    Utils::PlayAudio("Level4045/creak");
    girlHead3->SetActive(true);
  }

  Ref<AButton> photoBtn, telescopeBtn;
  Ref<Node> photoBigBtn, telescopeBigBtn, faceObj, girlHeadObj2, girlObj2, girlHead3;
  Ref<SceneWindow> photoWindow, telescopeWindow;
};

REGISTER_COMPONENT(SceneOne1045);

}  // namespace Tolvan
