#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/PropAnswers.h"
#include "mechanics/drag/FollowDrags.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// The girl's throw always falls short of the hoop, so pull the hoop down. Moving the stand sideways gains nothing.
class GameLevel1031 final : public BaseGameMode {
  void InitEvent() override {
    jiazi = Require("bg/jiazi");
    boll = jiazi->Require("Node/boll");
    boll->Add<TriggerComponent>().triggerEnterCb = {this, &GameLevel1031::TriggerEnter};
    for (int i = 0; i <= 10; ++i) posList.push_back(jiazi->Require("Node/pos" + std::to_string(i)).anchoredPosition);
    Require<AButton>("BtnFire").SetClickCallback(this, &GameLevel1031::OnClickFire);
    WirePole();
    WireBoard();
  }

  // Each long press on the pole allows one sideways drag. The clamp on it looks as if it set the height: a quick tap,
  // or a pull before the hold, only rattles it.
  void WirePole() {
    auto& hold = jiazi->Require("gan").Add<LongPressButton>();
    hold.SetClickCallback(this, [this] { isLongPress = true; });
    hold.onClick.Add(this, [this, hold = Ref(hold)] {
      if (!hold->my_longPressTrigger) RattleClamp();
    });
    auto& slide = jiazi->Add<DragItemPosXDontBack>();
    slide.SetCondition({this, [this] { return isLongPress; }}, -2, 2.5f);
    slide.onEndDragCB = {this, [this](const PointerEvent& event) {
                           if (!isLongPress && event.pressed && event.pressed->IsWithin(jiazi->Require("gan")))
                             RattleClamp();
                           isLongPress = false;
                         }};
  }

  void RattleClamp() { PropAnswers::Rattle(jiazi->Require("gan/Base")); }

  void WireBoard() {
    dragItemTop = jiazi->Add<DragItemTopOrBottom>();
    dragItemTop->onDragCB = {this, &GameLevel1031::OnDragKuang};
    auto& board = jiazi->Require("lanban").Add<LongPressButton>();
    board.my_longPressTime = 0;
    board.SetClickCallback(this, [this] { dragItemTop->SetStart(true); });
  }

  void OnDragKuang() {
    if (dragItemTop->dataValue.y <= -40 && jiazi->Size().y > 480) isAuto = true;
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (isAuto) jiazi->SetSize({jiazi->Size().x, std::lerp(jiazi->Size().y, 407.f, 0.4f)});
  }

  void OnClickFire() {
    if (boll->IsActive()) return;
    PlayAnimation();
  }

  void PlayAnimation() {
    // The path moves with the stand, but the ball must still leave her hands.
    boll->SetPosition(Require("bg/role2/Hands").Position());
    ShowThrow(true);
    Tweens::LocalPath(boll, posList, 2).Ease(Ease::OutSine).OnComplete({this, &GameLevel1031::EndThrow});
  }

  void EndThrow() {
    if (IsWon()) return;
    ShowThrow(false);
    ShowWrongAt(jiazi->Require("boll1"));
  }

  void ShowThrow(bool underWay) {
    boll->SetActive(underWay);
    Require("bg/role1").SetActive(!underWay);
    Require("bg/role2").SetActive(underWay);
  }

  void TriggerEnter(Collider& other) {
    if (other.Name() != "kuang" || !Win()) return;
    Utils::PlayAudio("other/lanqiu");
    Require<SkeletonView>("bg/role2").Play("scored", true);
    CompleteAfter(1);
  }

  Ref<Node> jiazi, boll;
  Ref<DragItemTopOrBottom> dragItemTop;
  std::vector<Vec2> posList;
  bool isLongPress = false;
  // The stand is sinking to its low height, or has.
  bool isAuto = false;
};
REGISTER_COMPONENT(GameLevel1031);

}  // namespace Tolvan
