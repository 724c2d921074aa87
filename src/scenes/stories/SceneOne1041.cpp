#include "mechanics/FrameCycle.h"
#include "scenes/Story.h"

namespace Tolvan {

// Mum's old cabin in the woods. The camera on its stand shows the cabin as it was: its own clues, and, once the hearth
// is lit, a small hand at the loose stone. The drum, put back where it stood, calls up a shadow on the wall.
class SceneOne1041 final : public SceneObjectBase {
  // The clues by their place among the items: 0, 1 and 4 are of today, the others of long ago.
  static constexpr size_t kChalk = 4, kTin = 5, kStone = 9;
  static constexpr size_t kPastClues[] = {2, 3, 6, 7, 8};
  static constexpr float kFramePeriod = 0.2f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_shou = Bg("images/Obj_shou");
    Obj_shou1 = Bg("images/Obj_shou/Obj_shou1");
    Obj_shou2 = Bg("images/Obj_shou/Obj_shou2");
    Obj_lazhu1 = Bg("images/Obj_lazhu1");
    Obj_lazhu2 = Bg("images/Obj_lazhu2");
    Obj_changjing1 = Bg("images/Obj_changjing1");
    Obj_changjing2 = Bg("images/Obj_changjing2");
    Obj_yuanbao = Bg("images/Obj_yuanbao");
    Obj_guiying = Bg("images/Obj_guiying");
    Obj_nvlian = Bg("images/woman2/Obj_nvlian");
    Obj_mao = Bg("images/Obj_mao");
    Obj_bolanggu = Bg("images/Obj_bolanggu");
    Obj_huo = Bg("images/Obj_huo");
    Obj_wanju = Bg("images/Obj_wanju");
    Btncamera = Obj_changjing1->Require<AButton>("camera");
    Btnback = Bg<AButton>("images/back");

    Btnback->SetClickCallback(this, &SceneOne1041::ClickBack);
    Btncamera->SetClickCallback(this, &SceneOne1041::ClickCamera);
    drum = Obj_bolanggu->Add<DragItem>();
    drum->SetOnEndDragListener({this, &SceneOne1041::DropDrum});
    for (Node* candle : {Obj_lazhu1.Get(), Obj_lazhu2.Get()})
      candle->Add<DragItem>().SetOnEndDragListener({this, [this, candle = Ref(*candle)] { DropCandle(candle); }});
  }

  void SetItemsActive(size_t from, size_t to, bool active) {
    for (size_t index = from; index <= to; ++index)
      if (Node* item = ItemAt(index)) item->SetActive(active);
  }
  void CloseKuang1(bool value) {
    SetItemsActive(0, 1, value);
    SetItemsActive(kChalk, kChalk, !value);
  }
  void CloseKuang2(bool value) {
    SetItemsActive(2, 9, value);
    SetItemsActive(kChalk, kChalk, !value);
  }
  void RevealAt(size_t index) {
    if (Node* item = ItemAt(index)) Reveal(*item);
  }

  // Back to today, with the camera on its stand again.
  void ClickBack() {
    CloseKuang1(true);
    CloseKuang2(false);
    drum->SetEnabled(true);
    Obj_nvlian->SetActive(false);
    Obj_mao->SetActive(true);
    Obj_shou->SetActive(false);
    Obj_huo->SetActive(isDianRan);
    Obj_yuanbao->SetActive(!isDianRan);
    Obj_guiying->SetActive(isYao);
    Obj_changjing1->SetActive(true);
    Obj_changjing2->SetActive(false);
    Btnback->GetNode().SetActive(false);
  }

  void ClickCamera() {
    Utils::PlayAudio("Level4041/shutter");
    CloseKuang1(false);
    CloseKuang2(true);
    Obj_mao->SetActive(false);
    Obj_guiying->SetActive(false);
    Obj_nvlian->SetActive(true);
    Obj_changjing1->SetActive(false);
    Obj_changjing2->SetActive(true);
    Btnback->GetNode().SetActive(true);
    drum->SetEnabled(false);
    for (size_t index : kPastClues) RevealAt(index);
    if (!isDianRan) return;
    Obj_shou->SetActive(true);
    if (std::exchange(isPlayOver, true)) {
      Obj_shou2->SetActive(true);
      ShowHiddenPlace();
    } else {
      Obj_shou1->SetActive(true);
      Tweens::LocalMoveX(Obj_shou1, -32, 0.3f).OnComplete({this, &SceneOne1041::PullStone});
    }
    Obj_yuanbao->SetActive(true);
    Obj_huo->SetActive(false);
  }

  void PullStone() {
    Obj_shou1->SetActive(false);
    Obj_shou2->SetActive(true);
    Tweens::LocalMoveY(Obj_shou2, 5, 0.2f);
    ShowHiddenPlace();
  }

  void ShowHiddenPlace() {
    RevealAt(kStone);
    RevealAt(kTin);
  }

  void DropDrum() {
    if (!DragItem::IsInArea(Obj_bolanggu, -121, -59, -2, 166)) return;
    Utils::PlayAudio("Level4041/drum");
    drum->SetEnabled(false);
    Obj_bolanggu->SetActive(false);
    // It comes back standing on the shelf where it was played, not on the rug.
    drum->SetOrgPos(Obj_wanju->Position(), true);
    Obj_bolanggu->angle = 0;
    isYao = true;
    CallLater(&SceneOne1041::ShowWanju, 1);
    CallRepeating(&SceneOne1041::PlayWanju, 0, kFramePeriod);
    CallLater(&SceneOne1041::CloseObjWanju, 1);
  }

  void DropCandle(Node& candle) {
    if (isDianRan || !DragItem::IsInArea(candle, 203, 261, -163, -61)) return;
    Utils::PlayAudio("story/flame");
    candle.SetActive(false);
    isDianRan = true;
    Obj_huo->SetActive(true);
    CallLater(&SceneOne1041::ShowLazhu, 0.5f);
    CallRepeating(&SceneOne1041::PlayFire, 0, kFramePeriod);
    Obj_yuanbao->SetActive(false);
  }

  void ShowLazhu() {
    Obj_lazhu1->SetActive(true);
    Obj_lazhu2->SetActive(true);
  }

  void ShowWanju() { Obj_bolanggu->SetActive(true); }

  void CloseObjWanju() {
    Obj_wanju->SetActive(false);
    Obj_guiying->SetActive(true);
    Tweens::Fade(Obj_guiying->Require<Image>(), 1, 0.5f);
    RevealAt(kChalk);
  }

  void PlayFire() { fire.Step(Obj_huo); }
  void PlayWanju() { wanju.Step(Obj_wanju); }

  Ref<Node> Obj_shou, Obj_shou1, Obj_shou2, Obj_lazhu1, Obj_lazhu2, Obj_changjing1, Obj_changjing2, Obj_yuanbao;
  Ref<Node> Obj_guiying, Obj_nvlian, Obj_mao, Obj_bolanggu, Obj_huo, Obj_wanju;
  Ref<AButton> Btncamera, Btnback;
  Ref<DragItem> drum;
  bool isDianRan = false, isYao = false, isPlayOver = false;
  // Both flip books open on their second frame.
  FrameCycle fire{1}, wanju{1};
};

REGISTER_COMPONENT(SceneOne1041);

}  // namespace Tolvan
