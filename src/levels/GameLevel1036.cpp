/*
 * One button has two outcomes, chosen by whether the loose word has been dropped into the title
 * beforehand. The drop only sets a flag, and the next press reads it to play either the win or a
 * blast that resets itself.
 */
#include "levels/Level.h"
#include "levels/families/LooseWord.h"

namespace Tolvan {

// The question says that the button blows up the Earth, until it borrows the "not" from the warning sign.
class GameLevel1036 final : public BaseGameMode {
  void InitEvent() override {
    skeletondiqiu = Require<SkeletonView>("bg/diqiu");
    skeletondiqiu->Play("animation", true);
    Require<AButton>("bg/btnfire1").SetClickCallback(this, &GameLevel1036::OnClickBtnFire);
    LoosenWord(Require("bg/Txt_des/Txt_move"));
    drop.Watch(Require("bg/Txt_des/Txt_move"));
    drop.Onto(Require("Txt_title/boxcollider"), [this](Node& word) { InsertIntoTitle(word); });
  }

  void InsertIntoTitle(Node& word) {
    Node& gap = Require("Txt_title/pos");
    gap.SetSize(word.Size());
    // The gap has just taken the word's size, so the title is laid out again before the gap's
    // position is read; otherwise the word could land where the gap used to be.
    Require<LayoutGroup>("Txt_title").LayOutNow();
    word.SetPosition(gap.Position());
    word.Require<DragItem>().SetEnabled(false);
    isSuccess = true;
  }

  void OnClickBtnFire() {
    // Stays set after a win. After a blast, SetIsFinish clears it when the animation ends,
    // whenever the button itself comes back up.
    if (std::exchange(isPlay, true)) return;
    ShowPressed(true);
    if (isSuccess) {
      skeletondiqiu->Play("animation3", true);
      Win();
      return CompleteAfter(1);
    }
    ShowWrongAt(skeletondiqiu->GetNode());
    skeletondiqiu->Play("animation2").OnComplete({this, &GameLevel1036::SetIsFinish});
    CallLater([this] { ShowPressed(false); }, 0.5f);
    Utils::PlayAudio("other/boom");
  }

  void ShowPressed(bool pressed) {
    Require("bg/btnfire1").SetActive(!pressed);
    Require("bg/btnfire2").SetActive(pressed);
  }

  void SetIsFinish() {
    skeletondiqiu->Play("animation", true);
    isPlay = false;
  }

  Ref<SkeletonView> skeletondiqiu;
  DropWindow drop{this, DropWindow::kUntilNextPress};
  // The word sits in the title.
  bool isSuccess = false;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1036);

}  // namespace Tolvan
