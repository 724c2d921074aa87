#include "levels/Level.h"

namespace Tolvan {

// Grandpa's footprints and walking stick lead to the apple tree: shake it and his head pops out of the leaves, then
// tap him. Looking anywhere else is wrong.
class GameLevel1070 final : public BaseGameMode {
  void InitEvent() override {
    Items = WireButtons(Require("bg/Items"), {this, [this](Node& item) { ShowWrongAt(RightOf(item)); }});
    BtnShu = Require<AButton>("bg/shu");
    BtnShu->SetClickCallback(this, &GameLevel1070::ClickShu);
    BtnShu1 = Require<AButton>("bg/shu/shu1");
    BtnShu1->SetClickCallback(this, &GameLevel1070::ClickShu1);
    shu2 = Require("bg/shu2");
  }

  void ClickShu() {
    Tweens::LocalMoveY(BtnShu1->GetNode(), 180, 0.5f);
    BtnShu1->SetEnabled(true);
    Utils::PlayAudio("Level1070/rustle");
    Utils::PlayAudio("Level1070/peek");
  }

  void ClickShu1() {
    if (!Win()) return;
    BtnShu1->GetNode().SetActive(false);
    shu2->SetActive(true);
    Utils::PlayAudio("Level1070/found");
    CompleteAfter(1);
  }

  std::vector<Ref<AButton>> Items;
  Ref<AButton> BtnShu, BtnShu1;
  Ref<Node> shu2;
};
REGISTER_COMPONENT(GameLevel1070);

}  // namespace Tolvan
