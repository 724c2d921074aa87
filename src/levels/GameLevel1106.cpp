#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// The remote is gone and the channels keep changing: the cat lies on it behind the sofa. The sofa moves anywhere and
// is never wrong; the cushion and everything that looks like a remote are.
class GameLevel1106 final : public BaseGameMode {
  void InitEvent() override {
    Obj_mao = Require("Obj_mao");
    BtnShu = Require<AButton>("Obj_shafa/BtnShu");
    BtnShu->SetClickCallback(this, [this] { ShowWrongAt(BtnShu->GetNode()); });
    Obj_shafa = Require("Obj_shafa");
    BtnMao = Obj_mao->Require<AButton>();
    BtnMao->SetClickCallback(this, &GameLevel1106::ClickMao);
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, [this](Node& item) { ShowWrongAt(item); }});
    Obj_shafa->Add<DragItemToPosition>();
  }

  void ClickMao() {
    if (!Win()) return;
    // The last press of the paw: the bird channel stays on.
    Node& screen = Require("Tv/Screen");
    screen.Require<Animator>().SetEnabled(false);
    ShowOnlyChild(screen, 2);
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1106/click");
    Utils::PlayAudio("Level1106/meow");
    CompleteAfter(1);
  }

  Ref<Node> Obj_mao, Obj_shafa, ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<AButton> BtnMao, BtnShu;
};
REGISTER_COMPONENT(GameLevel1106);

}  // namespace Tolvan
