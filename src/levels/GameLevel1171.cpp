#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// Four dice with one dot up, and a paper dice beside them that shows the one opposite the six: the table sees four
// sixes. The display takes two digits; OK either solves or clears.
class GameLevel1171 final : public BaseGameMode {
  static constexpr std::string_view kAnswer = "24";

  void InitEvent() override {
    BtnClear = Require<AButton>("bg/BtnClear");
    BtnClear->SetClickCallback(this, &GameLevel1171::ClickBtnClear);
    BtnOk = Require<AButton>("bg/BtnOk");
    BtnOk->SetClickCallback(this, &GameLevel1171::ClickBtnOk);
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {this, &GameLevel1171::ClickNum});
    Txt_count = Require<Label>("Image/Txt_count");
  }

  // Taps beyond the second only count.
  void ClickNum(Node& key) {
    if (++count <= 2) Txt_count->SetText(Txt_count->Text() + key.name);
  }

  void ClickBtnClear() {
    Txt_count->SetText("");
    count = 0;
  }

  void ClickBtnOk() {
    if (Txt_count->Text() != kAnswer) {
      ShowWrong();
      return ClickBtnClear();
    }
    if (!Win()) return;
    Require<ClipAnimation>().Play();
    Utils::PlayAudio("Level1171/tumble");
    CompleteAfter(1);
  }

  Ref<AButton> BtnClear, BtnOk;
  Ref<Node> ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<Label> Txt_count;
  int count = 0;
};
REGISTER_COMPONENT(GameLevel1171);

}  // namespace Tolvan
