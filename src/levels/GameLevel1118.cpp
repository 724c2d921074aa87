#include "levels/Level.h"

namespace Tolvan {

// Past bedtime, and the bookworm will not stop reading. Tap the book it is in and it only wriggles into the next one;
// tap the worm itself, or take the other books away until there is nothing left to hide in.
class GameLevel1118 final : public BaseGameMode {
  void InitEvent() override {
    ItemRoot = Require("Items");
    Btnchongzi = Require<AButton>("BtnChong");
    Btnchongzi->SetClickCallback(this, &GameLevel1118::CatchWorm);
    items = WireButtons(*ItemRoot, {this, &GameLevel1118::ClickItem});
    for (const Ref<AButton>& item : items)
      if (item->GetNode().name == "hole") holeBtn.push_back(item);
    SkeletonChong = Require<SkeletonView>("BtnChong");
    SkeletonChong->Play("animation2", true);
    for (Node* place : Require("pos").Children()) posList.emplace_back(*place);
    CloseBtn();
    if (!holeBtn.empty()) holeBtn[0]->SetEnabled(true);
  }

  // It can be caught wherever it is and whatever it is doing.
  void CatchWorm() {
    if (!Win()) return;
    // Into the matchbox bed, nightcap on.
    SkeletonChong->Play("sleep", true);
    Tweens::Move(SkeletonChong->GetNode().Require("Worm"), Require("Bed").Position() + Vec2{-0.25f, 0}, 0.4f);
    Utils::PlayAudio("Level1118/yawn");
    ShowRightAndComplete();
  }

  void CloseBtn() {
    for (const Ref<AButton>& hole : holeBtn) hole->SetEnabled(false);
  }

  // Hops go round the places: 1, 2, 0, 1 and so on.
  int Index() const {
    const int n = curPos % 3;
    return n == 0 ? 2 : n - 1;
  }

  void ClickItem(Node& node) {
    if (node.name == "hole") {
      ++curPos;
      CloseBtn();
      if (Index() < static_cast<int>(holeBtn.size())) holeBtn[Index()]->SetEnabled(true);
      return Play();
    }
    ++count;
    node.SetActive(false);
    Utils::PlayAudio("Level1118/book");
    if (count < 5) return;
    for (const Ref<AButton>& hole : holeBtn) hole->GetNode().SetActive(false);
    RunRoutine(PlayAnimation());
  }

  void Play() {
    SkeletonChong->SetToSetupPose();
    SkeletonChong->ClearTrack();
    SkeletonChong->Play("animation3").OnComplete({this, &GameLevel1118::SetIsFinish});
    Utils::PlayAudio("Level1118/wriggle");
  }

  // Out of the next book, and a cross for the hop.
  void SetIsFinish() {
    CallLater(&GameLevel1118::ShowError, 0.2f);
    // Emptied while it hopped: it is already tumbling down, not coming out of a book.
    if (count >= 5) return;
    if (Index() < static_cast<int>(posList.size()) && posList[Index()])
      SkeletonChong->GetNode().SetPosition(posList[Index()]->Position());
    SkeletonChong->Queue("animation1");
    SkeletonChong->Queue("animation2", true, 0.23f);
  }

  void ShowError() { ShowWrong(); }

  // Nothing left to hide in: it tumbles onto the heap of books.
  Routine PlayAnimation() {
    Node& worm = SkeletonChong->GetNode();
    Tweens::LocalMoveY(worm, -253, 0.3f);
    SkeletonChong->Queue("animation4", true, 0.31f);
    co_await Seconds(0.3f);
    worm.Child(0).SetActive(true);
    Utils::PlayAudio("Level1118/thud");
  }

  Ref<Node> ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<SkeletonView> SkeletonChong;
  std::vector<Ref<Node>> posList;
  int curPos = 1;
  std::vector<Ref<AButton>> holeBtn;
  int count = 0;
  Ref<AButton> Btnchongzi;
};
REGISTER_COMPONENT(GameLevel1118);

}  // namespace Tolvan
