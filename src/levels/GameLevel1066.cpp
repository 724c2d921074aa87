#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

// Stand something in the bucket for the monkey to climb. Termites have hollowed the branch and a mouse is chewing the
// vine, so both break under him; only the metal pole holds.
class GameLevel1066 final : public BaseGameMode {
  using Step = void (GameLevel1066::*)();
  static constexpr float kStageHalfWidth = 352, kStageBottom = -470, kStageTop = 350;
  static constexpr float kFaint = 0.35f;

  void InitEvent() override {
    xiangjiao = Require("bg/xiangjiao");
    itemRoot = Require("bg/Items");
    shuzhi = itemRoot->Require("shuzhi");
    tengtiao = itemRoot->Require("tengtiao");
    SkeletonHouZi = Require<SkeletonView>("bg/SkeletonHouzi");
    SkeletonHouZi->Play("animation", true);
    LineObj = Require("bg/LineObj");
    line = LineObj->Require("line");
    box = Require("bg/tizi/box");

    for (Node* item : itemRoot->Children()) {
      auto& drag = drop.Watch<DragItemToPosition>(*item);
      drag.onEndDragCB = {this, [this, item = Ref(*item)] { OnRelease(*item); }};
    }
    drop.Onto(*box, [this](Node& item) { TriggerStay(item); });
    CallRepeating(&GameLevel1066::SetLineTrueFalse, 1, 1.5f);
  }

  // While he is falling nothing is judged, and nothing may be left off the stage where no finger finds it again: the
  // item goes back to where it was picked up.
  void OnRelease(Node& item) {
    const Vec2 onStage = item.anchoredPosition + itemRoot->anchoredPosition;
    const bool lost = std::abs(onStage.x) > kStageHalfWidth || onStage.y < kStageBottom || onStage.y > kStageTop;
    if (isPlay || lost) return item.Require<DragItemToPosition>().ResetPosition();
    drop.Open(item);
  }

  void TriggerStay(Node& item) {
    item.SetPosition(line->Position());
    if (item.name == "tiegan") return Climb();
    if (&item == shuzhi.Get()) {
      ExcuteAnition(item, &GameLevel1066::ShowShzhi);
      RunRoutine(LayDown(item, {-171, 0}));
    } else if (&item == tengtiao.Get()) {
      ExcuteAnition(item, &GameLevel1066::ShowTengtiao);
      RunRoutine(LayDown(item, {153, 0}));
    }
  }

  void Climb() {
    isPlay = true;  // One climb at a time, and this one ends the level.
    LineObj->SetActive(false);
    SkeletonHouZi->Play("animation2", true);
    Tweens::LocalMoveY(SkeletonHouZi->GetNode(), 250, 0.6f).OnComplete({this, &GameLevel1066::EatBanana});
  }

  void EatBanana() {
    SkeletonHouZi->Play("animation4", true);
    xiangjiao->SetActive(false);
    Utils::PlayAudio("Level1066/ooh");
    if (Win()) CompleteAfter(1);
  }

  // Up a little, then the item gives way.
  void ExcuteAnition(Node& item, Step breakStep) {
    isPlay = true;
    LineObj->SetActive(false);
    SkeletonHouZi->Play("animation2", true);
    Tweens::LocalMoveY(SkeletonHouZi->GetNode(), 130, 0.4f).OnComplete({this, [this, item = Ref(item), breakStep] {
                                                                          Fall(*item, breakStep);
                                                                        }});
    RunRoutine(ShowError());
  }

  void Fall(Node& item, Step breakStep) {
    LineObj->SetActive(true);
    item.SetPosition(line->Position());
    SkeletonHouZi->Play("animation3", true);
    Tweens::LocalMoveY(SkeletonHouZi->GetNode(), -246, 0.6f);
    Tweens::LocalMoveY(item, 93, 0.5f);
    CallLater(breakStep, 0.5f);
    CallLater(&GameLevel1066::ResetPos, 1.5f);
    CallLater(&GameLevel1066::SetPlay, 1.6f);
    RunRoutine(ShowBump());
    RunRoutine(Blink());
  }

  void ShowShzhi() { Break(*shuzhi, Require("bg/shuzhi1")); }
  void ShowTengtiao() { Break(*tengtiao, Require("bg/tengtiao1")); }

  void Break(Node& item, Node& broken) {
    broken.SetActive(true);
    item.SetActive(false);
    Utils::PlayAudio("Level1066/crack");
    RunRoutine(Mend(item, broken));
  }

  Routine Mend(Ref<Node> item, Ref<Node> broken) {
    co_await Seconds(1);
    broken->SetActive(false);
    item->SetActive(true);
  }

  Routine LayDown(Ref<Node> item, Vec2 rest) {
    co_await Seconds(1.5f);
    Tweens::LocalMove(*item, rest, 0.2f);
  }

  Routine ShowError() {
    co_await Seconds(1.2f);
    ShowWrongAt(Require("pos"));
  }

  Routine ShowBump() {
    co_await Seconds(0.6f);
    Node& bump = Require("bg/shuaidao");
    bump.SetActive(true);
    Utils::PlayAudio("Level1066/thud");
    co_await Seconds(0.1f);
    bump.SetActive(false);
  }

  // He flickers back in on the stool, faint and full by turns, and never vanishes: the eye keeps track of him.
  Routine Blink() {
    Node& monkey = SkeletonHouZi->GetNode();
    co_await Seconds(1.5f);
    monkey.opacity = kFaint;
    for (float opacity : {1.f, kFaint, 1.f}) {
      co_await Seconds(0.2f);
      monkey.opacity = opacity;
    }
  }

  void ResetPos() {
    SkeletonHouZi->GetNode().anchoredPosition = {7, -36};
    SkeletonHouZi->Play("animation", true);
  }

  void SetPlay() { isPlay = false; }

  void SetLineTrueFalse() {
    line->SetActive(false);
    CallLater(&GameLevel1066::ShowLine, 1);
  }

  void ShowLine() { line->SetActive(true); }

  Ref<Node> xiangjiao, itemRoot, box, line, LineObj, shuzhi, tengtiao;
  Ref<SkeletonView> SkeletonHouZi;
  bool isPlay = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1066);

}  // namespace Tolvan
