#include "scenes/Story.h"

namespace Tolvan {

// The castle's armoury. The clanks come from the knight's helmet: a look inside shows three clues of its own.
class SceneOne1036 final : public SceneObjectBase {
  // The clues inside the helmet.
  static constexpr size_t kInside[] = {7, 8, 9};

  void Init() override {
    SceneObjectBase::Init();
    BtnToukui = Bg<AButton>("images/BtnToukui");
    Obj_role = Bg("images/Obj_role");
    BtnBack = Require<AButton>("BtnBack");
    BtnBack->SetClickCallback(this, &SceneOne1036::ClickBtnBack);
    BtnToukui->SetClickCallback(this, &SceneOne1036::LookInside);
    for (size_t index : kInside)
      if (Node* item = ItemAt(index)) item->Require<clueItem>().isNeedShowKuang = false;
  }

  void LookInside() {
    Utils::PlayAudio("Level4036/clank");
    ShowInside(true);
  }

  void ClickBtnBack() { ShowInside(false); }

  void ShowInside(bool inside) {
    Obj_role->SetActive(inside);
    BtnBack->GetNode().SetActive(inside);
    for (size_t index : kInside)
      if (Node* item = ItemAt(index)) Reveal(*item, inside);
    ChangeKuangState(!inside);
  }

  // A found clue has only its ring left in the picture: the rings of the helmet's clues show while one looks inside,
  // and those of the hall's the rest of the time.
  void ChangeKuangState(bool value) {
    for (const Ref<AButton>& button : items) {
      Node& node = button->GetNode();
      const auto* clue = node.Get<clueItem>();
      if (node.ChildCount() > 1 || !clue) continue;
      node.SetActive(clue->isNeedShowKuang ? value : !value);
    }
  }

  Ref<AButton> BtnToukui, BtnBack;
  Ref<Node> Obj_role;
};

REGISTER_COMPONENT(SceneOne1036);

}  // namespace Tolvan
