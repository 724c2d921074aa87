#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/movers/ErrorItem.h"

namespace Tolvan {

// Pop-ups that no close button gets rid of: each closed one only goes to the back of the pile. Slide the desk along to
// the computer itself and restart it.
class GameLevel1086 final : public BaseGameMode {
  // A card's layer is the index of its layer node under "Obj_pos".
  enum class WindowType { Last = 0, Center = 1, Top = 2 };

  void InitEvent() override {
    Trans_last = Require("Obj_bg/xianshiqi1/Obj_pos/Obj_Last");
    Trans_center = Require("Obj_bg/xianshiqi1/Obj_pos/Obj_Center");
    Trans_top = Require("Obj_bg/xianshiqi1/Obj_pos/Obj_Top");
    Obj_bg = Require("Obj_bg");
    Obj_pos = Require("Obj_bg/xianshiqi1/Obj_pos");
    SkeletonXianShiQi = Require<SkeletonView>("Obj_bg/xianshiqi1/SkeletonXianShiQi");
    WireButtons(Require("Obj_bg/Items"), {this, [this](Node& item) { ShowError(item); }});

    Btn_jixiang = Require<AButton>("Obj_bg/Obj_liangqi");
    Btn_jixiang->SetClickCallback(this, &GameLevel1086::ClickBtnjixiang);
    Btn_jixiang->SetEnabled(false);
    Obj_liangqi = Btn_jixiang->GetNode();

    swipe = Obj_bg->Add<DragItemX>();
    swipe->distance = 30;
    swipe->isRevers = false;
    swipe->onEndDragCB = {this, &GameLevel1086::CheckSwipe};
    InitLayer();
  }

  void InitLayer() {
    for (int i = 0; i < Obj_pos->ChildCount(); ++i) {
      auto& card = Obj_pos->Child(i).Child(0).Add<ErrorItem>();
      card.SetLayer(i);
      card.SetCb({this, &GameLevel1086::ChangeLayer1});
    }
  }

  void ChangeLayer1(ErrorItem& card) { RunRoutine(ChangeLayer(card)); }

  // The closed card goes to the back, and those that were behind it come forward one place.
  Routine ChangeLayer(Ref<ErrorItem> card) {
    co_await Seconds(0.2f);
    ShowError(Require("pos"));
    if (!card) co_return;
    const auto layer = static_cast<WindowType>(card->layer);
    if (layer == WindowType::Last) co_return;
    MoveCard(Trans_last->Child(0), *Trans_center, WindowType::Center);
    if (layer == WindowType::Top) MoveCard(Trans_center->Child(0), *Trans_top, WindowType::Top);
    MoveCard(card->GetNode(), *Trans_last, WindowType::Last);
  }

  static void MoveCard(Node& card, Node& layer, WindowType type) {
    card.SetParent(&layer);
    card.Get<ErrorItem>()->SetLayer(static_cast<int>(type));
  }

  void CheckSwipe() {
    if (swipe->dataValue.x <= 0) return;
    Tweens::LocalMoveX(*Obj_bg, 16, 0.5f);
    Btn_jixiang->SetEnabled(true);
    swipe->SetEnabled(false);
    Utils::PlayAudio("Level1086/slide");
  }

  void ClickBtnjixiang() {
    Require("Obj_bg/Btn_jixiang").SetActive(true);
    Obj_liangqi->SetActive(false);
    SkeletonXianShiQi->GetNode().SetActive(true);
    Obj_pos->SetActive(false);
    SkeletonXianShiQi->Play("animation").OnComplete({this, &GameLevel1086::SetIsFinish});
    Utils::PlayAudio("Level1086/restart");
  }

  void SetIsFinish() {
    if (!Win()) return;
    Tweens::LocalMoveX(*Obj_bg, -121, 0.5f);
    CompleteAfter(1);
  }

  void ShowError(Node& node) { ShowWrongAt(node); }

  Ref<Node> Obj_bg, Obj_pos, Obj_liangqi, Trans_last, Trans_center, Trans_top;
  Ref<AButton> Btn_jixiang;
  Ref<SkeletonView> SkeletonXianShiQi;
  Ref<DragItemX> swipe;
};
REGISTER_COMPONENT(GameLevel1086);

}  // namespace Tolvan
