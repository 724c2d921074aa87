#include "levels/Level.h"

namespace Tolvan {

// The piggy bank gives back a coin at every tap, one at a time. From the twentieth on, Collect pays them into the
// player's own purse for good, and that is the win.
class GameLevel1174 final : public BaseGameMode {
 public:
  static void Describe(ClassInfo& info) {
    BaseGameMode::Describe(info);
    info.Operation("ShowError", &GameLevel1174::ShowError);
  }

 private:
  static constexpr int kCoinsToCollect = 20;
  // From this frame of the second pass on, the coin is back in the slot.
  static constexpr int kLastFrame = 4;

  void InitEvent() override {
    Obj_coin = Require("coin/Obj_coin");
    BtnZhuan = Require<AButton>("BtnZhuan");
    BtnCollect = Require<AButton>("BtnCollect");
    Btn_wenhao = Require<AButton>("Btn_wenhao");
    Txt_count = Require<Label>("Txt_count");
    BtnZhuan->SetClickCallback(this, &GameLevel1174::ClickBtnZhuan);
    BtnCollect->SetClickCallback(this, &GameLevel1174::ClickBtnCollect);
    // The question mark only explains, through its own clip in the template.
  }

  void ClickBtnZhuan() {
    if (!isPlay) PlayAni();
  }

  void PlayAni() {
    isPlay = true;
    ++count;
    Obj_coin->Children().front()->SetActive(true);
    Tweens::LocalMoveY(*Obj_coin, 146, 0.3f);
    Utils::PlayAudio("Level1174/clink");
    RunRoutine(Play());
  }

  // The coin spins up out of the slot twice round its frames, and drops back in as the "+1" shows.
  Routine Play() {
    co_await Seconds(0.05f);
    for (Node* frame : Obj_coin->Children()) {
      preCoin = *frame;
      frame->SetActive(true);
      co_await Seconds(0.05f);
      frame->SetActive(false);
    }
    int index = 0;
    for (Node* frame : Obj_coin->Children()) {
      preCoin1 = *frame;
      frame->SetActive(true);
      co_await Seconds(0.05f);
      frame->SetActive(false);
      if (index++ < kLastFrame) continue;
      Obj_coin->anchoredPosition = {0, -70};
      isPlay = false;
      Node& flash = Txt_count->GetNode();
      flash.SetActive(true);
      flash.opacity = 1;
      Txt_count->SetText("+1");
      co_await Seconds(0.1f);
      Tweens::Fade(flash, 0, 0.2f).OnComplete({this, [flash = Ref(flash)] { flash->SetActive(false); }});
      if (count >= kCoinsToCollect) {
        BtnCollect->GetNode().SetActive(true);
        Btn_wenhao->GetNode().SetActive(true);
        BtnZhuan->GetNode().SetActive(false);
      }
    }
  }

  // The top bar applies the announced change to the balance and saves it, so the level announces and nothing more.
  void ClickBtnCollect() {
    if (!Win()) return;
    Publish(EventId_CoinsChange, count);
    Publish(EventId_SaveAllData);
    Utils::PlayAudio("Level1174/jingle");
    CompleteAfter(1);
  }

  void ShowError(Node& node) { ShowWrongAt(node); }

  Ref<Node> Obj_coin, preCoin, preCoin1;
  Ref<AButton> BtnZhuan, BtnCollect, Btn_wenhao;
  Ref<Label> Txt_count;
  bool isPlay = false;
  int count = 0;
};
REGISTER_COMPONENT(GameLevel1174);

}  // namespace Tolvan
