#include "mechanics/drag/SwipeDrags.h"
#include "scenes/SceneTouches.h"
#include "scenes/Story.h"

namespace Tolvan {

// The dark storeroom. The lighter lights the candle and the lantern, each showing a clue; the box opens to a swipe
// up; the mirror shows a tail; and after six finds the curtain can be swept aside.
class SceneThird1042 final : public SceneObjectBase {
  static constexpr int kCandleItem = 2, kLanternItem = 3, kBoxItem = 4, kCurtainItem = 5, kMirrorItem = 6;
  static constexpr int kFindsBeforeCurtain = 6;
  static constexpr float kLighterBack = 0.2f;

  void Init() override {
    SceneObjectBase::Init();
    Obj_box = Bg("images/box");
    dahuoji = Bg("images/dahuoji");
    Obj_lianzi = Bg("images/Obj_lianzi");
    Obj_lianzikai = Bg("images/Obj_lianzikai");
    Obj_hand = Bg("images/Obj_hand");
    Obj_boxkai = Bg("images/Obj_boxkai");
    Obj_chong = Bg("images/Obj_chong");
    Obj_zhuhuo = Bg("images/Obj_zhuhuo");
    Obj_xiang = Bg("images/Obj_xiang");
    Require<AButton>("view/Viewport/window/window/jingzi").SetClickCallback(this, [this] { Find(kMirrorItem); });
    dahuoji->Add<DragItem>().SetOnEndDragListener({this, &SceneThird1042::DropLighter});
    boxSwipe = Obj_box->Add<DragItemY1>();
    boxSwipe->distance = 8;
    boxSwipe->SetOnEndDragListener({this, &SceneThird1042::SwipeBox});
    curtainLock = Bg("images/CurtainLock");
    curtainLock->Require<AButton>().SetClickCallback(this, &SceneThird1042::RattleCurtain);
    Obj_chong->Require<AButton>().SetClickCallback(this, &SceneThird1042::ShooCricket);
  }

  void RattleCurtain() {
    Utils::PlayAudio("Level4042/rattle");
    PropAnswers::Shake(*Obj_lianzi);
  }

  // Only a cricket: it hops away from the finger, to and fro along the crate.
  void ShooCricket() {
    if (Tweens::IsTweening(*Obj_chong)) return;
    Utils::PlayAudio("Level4042/chirp");
    cricketAway = !cricketAway;
    Tweens::LocalMoveX(Obj_chong, Obj_chong->LocalPosition().x + (cricketAway ? -50.f : 50.f), 0.25f);
  }

  void Find(int index) {
    if (Node* item = ItemAt(index)) ClickClueItem(*item);
  }

  void RevealItem(int index) {
    if (Node* item = ItemAt(index)) Reveal(*item);
  }

  // Wherever it is let go, the lighter goes back to where it was picked up.
  void DropLighter() {
    if (DragItem::IsInArea(dahuoji, 180, 218, 71, 106)) {
      if (isDianran) return;
      Light(isDianran, *Obj_zhuhuo, kCandleItem);
    } else if (DragItem::IsInArea(dahuoji, 304, 343, 40, 106) && !isDianran1) {
      Light(isDianran1, *Obj_xiang, kLanternItem);
    }
  }

  void Light(bool& lit, Node& flame, int item) {
    lit = true;
    dahuoji->SetActive(false);
    CallLater(&SceneThird1042::ShowHuoji, kLighterBack);
    flame.SetActive(true);
    Utils::PlayAudio("story/flame");
    RevealItem(item);
  }

  void ShowHuoji() { dahuoji->SetActive(true); }

  void SwipeBox() {
    if (!boxSwipe || boxSwipe->GetDataValue().y <= 0) return;
    boxSwipe->SetEnabled(false);
    Obj_boxkai->SetActive(true);
    Obj_chong->SetActive(true);
    Utils::PlayAudio("Level4042/chirp");
    RevealItem(kBoxItem);
  }

  void CheckCondition() override {
    SceneObjectBase::CheckCondition();
    if (FoundCount() != kFindsBeforeCurtain) return;
    curtainLock->SetActive(false);
    auto& curtain = Obj_lianzi->Add<DragItemLeftRight>();
    curtain.distance = 10;
    curtain.SetOnEndDragListener({this, &SceneThird1042::OpenCurtain});
  }

  void OpenCurtain() {
    if (!Obj_lianzikai->IsActive()) Utils::PlayAudio("story/slide");
    Obj_lianzikai->SetActive(true);
    Obj_hand->SetActive(true);
    RevealItem(kCurtainItem);
  }

  Ref<Node> Obj_box, dahuoji, Obj_lianzi, Obj_lianzikai, Obj_hand, Obj_boxkai, Obj_chong, Obj_zhuhuo, Obj_xiang;
  Ref<Node> curtainLock;
  Ref<DragItemY1> boxSwipe;
  bool isDianran = false, isDianran1 = false, cricketAway = false;
};

REGISTER_COMPONENT(SceneThird1042);

}  // namespace Tolvan
