/*
 * A rightward swipe on the mummy wins, while taps on the chest and the cat are answered with a
 * wrong mark. Winning runs on timers started together in OnSwiped, so the slide, the yawn and the
 * completion follow one another without further input. skeList is filled in InitEvent and read
 * again when the chest opens.
 */
#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

// The exit sign hangs over a mummy dozing in the doorway: a brisk shove to the right clears the way out. The chest
// only lets the bats out, and the cat has no idea.
class GameLevel1067 final : public BaseGameMode {
  static constexpr float kSwipe = 20;

  void InitEvent() override {
    posRoot = Require("pos");
    suipian = Require("suipian");
    box = Require("bg/box");
    mao = Require("bg/mao");
    for (SkeletonView* bat : Require("bg/ObjGui").GetInChildren<SkeletonView>()) {
      bat->Play("animation", true);
      skeList.push_back(bat);
    }
    SkeletonMunaiyi = Require<SkeletonView>("bg/SkeletonMunaiyi");
    dragItem = SkeletonMunaiyi->GetNode().Add<DragItemX>();
    dragItem->distance = kSwipe;
    dragItem->isRevers = false;
    dragItem->onEndDragCB = {this, &GameLevel1067::OnSwiped};
    box->Require<AButton>().SetClickCallback(this, &GameLevel1067::ClickBox);
    mao->Require<AButton>().SetClickCallback(this, &GameLevel1067::ClickMao);
  }

  void OnSwiped() {
    // The direction is tested before Win(), so a swipe to the left returns without asking for the
    // win, and the drag stays enabled for another try.
    if (dragItem->dataValue.x <= 0 || !Win()) return;
    Tweens::LocalMoveX(SkeletonMunaiyi->GetNode(), 225, 0.5f);
    dragItem->SetEnabled(false);
    Utils::PlayAudio("Level1067/scrape");
    // The wait equals the slide's 0.5 seconds, so the animation begins as the slide ends, one
    // second before completion.
    CallLater(&GameLevel1067::Play, 0.5f);
    CompleteAfter(1.5f);
  }

  void Play() {
    SkeletonMunaiyi->Play("animation", true);
    Utils::PlayAudio("Level1067/yawn");
  }

  void ClickBox() {
    suipian->SetActive(true);
    Utils::PlayAudio("other/bat");
    Require("bg/ObjGui").SetActive(true);
    box->Require("gai").SetActive(false);
    box->Require("kai").SetActive(true);
    box->Require<AButton>().SetEnabled(false);
    const auto targets = posRoot->Children();
    // Bat i flies to child i of pos. The shorter list sets the limit: five bats and three targets
    // would move three bats.
    for (size_t i = 0; i < skeList.size() && i < targets.size(); ++i)
      if (skeList[i]) Tweens::Move(skeList[i]->GetNode(), targets[i]->Position(), 2);
    ShowWrongAt(*box);
  }

  void ClickMao() { ShowWrongAt(*mao); }

  Ref<Node> suipian, box, mao, posRoot;
  Ref<SkeletonView> SkeletonMunaiyi;
  std::vector<Ref<SkeletonView>> skeList;
  Ref<DragItemX> dragItem;
};
REGISTER_COMPONENT(GameLevel1067);

}  // namespace Tolvan
