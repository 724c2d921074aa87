#include "levels/Level.h"

namespace Tolvan {

// The missing loaf is under the picnic table, where the ants' trail leads. Move the table and take it.
class GameLevel1157 final : public BaseGameMode {
  void InitEvent() override {
    BtnMianbao = Require<AButton>("BtnMianbao");
    BtnMianbao->SetClickCallback(this, &GameLevel1157::ClickBtnMianbao);
    Obj_zhuozi = Require("Obj_zhuozi");
    Obj_zhuozi->Add<DragItemToPosition>();
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, [this](Node& item) { ShowWrongAt(RightOf(item)); }});
  }

  void ClickBtnMianbao() {
    if (!Win()) return;
    Utils::PlayAudio("Level1157/found");
    CallLater(&GameLevel1157::Success, 1);
  }

  void Success() { ShowRightAndCompleteAt(RightOf(BtnMianbao->GetNode())); }

  Ref<AButton> BtnMianbao;
  Ref<Node> Obj_zhuozi, ItemRoot;
  std::vector<Ref<AButton>> items;
};
REGISTER_COMPONENT(GameLevel1157);

}  // namespace Tolvan
