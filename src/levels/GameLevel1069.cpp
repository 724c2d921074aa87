#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The television is unplugged: plug it in at the socket beside it, by a tap on the socket or by carrying the plug
// there. A brisk swipe rolls the set aside, clear of the socket. The remote cannot help a set without power.
class GameLevel1069 final : public BaseGameMode {
  static constexpr float kSwipe = 30;
  static constexpr float kRolledX = 104;
  // How near the socket, in world units, a dropped plug goes in.
  static constexpr float kPlugReach = 0.7f;

  void InitEvent() override {
    temp = Require("temp");
    xianshiqi1 = Require("temp/xianshiqi1");
    xianshiqi2 = Require("xianshiqi2");
    chazuo = Require("temp/chazuo");
    xian1 = Require("temp/chazuo/xian1");
    xian2 = Require("temp/chazuo/xian2");
    yaokong = Require("yaokong");
    yaokong1 = Require("yaokong/Yaokong");
    yaokong2 = Require("yaokong/Yaokong1");
    SkeletonXianShiQi = Require<SkeletonView>("temp/xianshiqi1/SkeletonXianShiQi");
    SkeletonMeinu = Require<SkeletonView>("xianshiqi2/SkeletonMeinv");

    dragItem = temp->Add<DragItemX>();
    dragItem->distance = kSwipe;
    dragItem->isRevers = false;
    dragItem->onEndDragCB = {this, &GameLevel1069::OnSwiped};

    chazuo->Require<AButton>().SetClickCallback(this, &GameLevel1069::ClickChaZuo);
    auto& socketDrag = chazuo->Add<DragItemX>();
    socketDrag.distance = -10;
    socketDrag.isRevers = true;
    socketDrag.onEndDragCB = {this, &GameLevel1069::ClickChaZuo};
    yaokong->Require<AButton>().SetClickCallback(this, &GameLevel1069::ClickYaoKong);
    plug = Require("temp/chazuo/xian2/Plug");
    plug->Add<DragItem>().onEndDragCB = {this, &GameLevel1069::OnPlugDropped};
  }

  // The plug goes in at the socket; anywhere else it slides back.
  void OnPlugDropped() {
    if (glm::distance(plug->Position(), chazuo->Position()) > kPlugReach) return;
    ClickChaZuo();
  }

  void OnSwiped() {
    if (dragItem->dataValue.x <= 0) return;
    chazuo->SetParent(&Require("tempPos"));
    // The loose cord is the set's, and rolls with it.
    const float roll = kRolledX - xianshiqi1->LocalPosition().x;
    Tweens::LocalMoveX(*xian2, xian2->LocalPosition().x + roll, 0.5f);
    Tweens::LocalMoveX(*xianshiqi1, kRolledX, 0.5f);
    rolled = true;
    dragItem->SetEnabled(false);
    Utils::PlayAudio("Level1069/roll");
  }

  void ClickChaZuo() {
    xian1->SetActive(true);
    ShowOnlyChild(*xian1, rolled ? 0 : 1);
    xian2->SetActive(false);
    SkeletonXianShiQi->GetNode().SetActive(true);
    SkeletonXianShiQi->Play("animation").OnComplete({this, &GameLevel1069::SetIsFinish});
    Utils::PlayAudio("Level1069/plug");
    Utils::PlayAudio("Level1069/static");
  }

  void SetIsFinish() {
    if (!Win()) return;
    xianshiqi1->SetActive(false);
    // The set comes on where it stands, rolled aside or not.
    xianshiqi2->anchoredPosition.x = xianshiqi1->anchoredPosition.x;
    xianshiqi2->SetActive(true);
    SkeletonMeinu->Play("animation", true);
    Require<SkeletonView>("Grandma").Play("cheer", true);
    Utils::PlayAudio("Level1069/theme");
    CompleteAfter(1);
  }

  void ClickYaoKong() {
    if (isPlay) return;
    RunRoutine(PlayAnimation());
    RunRoutine(ShowError(Require("errorPos")));
  }

  // The button goes down, up, down and up again.
  Routine PlayAnimation() {
    isPlay = true;
    ShowPressed(true);
    co_await Seconds(0.1f);
    ShowPressed(false);
    co_await Seconds(0.1f);
    ShowPressed(true);
    co_await Seconds(0.1f);
    ShowPressed(false);
    isPlay = false;
  }

  void ShowPressed(bool pressed) {
    yaokong1->SetActive(!pressed);
    yaokong2->SetActive(pressed);
    if (pressed) Utils::PlayAudio("Level1069/beep");
  }

  Routine ShowError(Ref<Node> at) {
    co_await Seconds(0.3f);
    ShowWrongAt(*at);
  }

  Ref<Node> temp, xianshiqi1, xianshiqi2, chazuo, xian1, xian2, yaokong, yaokong1, yaokong2, plug;
  Ref<SkeletonView> SkeletonXianShiQi, SkeletonMeinu;
  Ref<DragItemX> dragItem;
  bool isPlay = false;
  bool rolled = false;
};
REGISTER_COMPONENT(GameLevel1069);

}  // namespace Tolvan
