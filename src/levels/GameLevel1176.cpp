#include "levels/Level.h"

namespace Tolvan {

// The launch panel has six buttons. The rocket's picture and the arrow up are lures: a rocket flies on fire.
class GameLevel1176 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1176::ShowError});
    Obj_role1 = Require("Obj_role1");
    Obj_role2 = Require("Obj_role2");
    BtnHuo = Require<AButton>("BtnHuo");
    BtnHuo->SetClickCallback(this, &GameLevel1176::ClickBtnHuo);
  }

  void ShowError(Node& item) { ShowWrongAt(Below(item, 0.7f)); }

  void ClickBtnHuo() {
    if (!Win()) return;
    Obj_role1->SetActive(false);
    Obj_role2->SetActive(true);
    Utils::PlayAudio("Level1176/roar");
    CompleteAfter(1);
  }

  Ref<Node> ItemRoot, Obj_role1, Obj_role2;
  std::vector<Ref<AButton>> items;
  Ref<AButton> BtnHuo;
};
REGISTER_COMPONENT(GameLevel1176);

}  // namespace Tolvan
