/*
 * Judges a stretch of the grabber by what else is happening when it ends. EndStretch reads
 * isPress, which stays set while the snout is held, and either wins or lets the jaws snap. After a
 * snap, ShowError brings the two props back at once, OnFrame shrinks the broken arm while isAuto
 * is set, and ResetGame restores the grabber a second later. RefreshItem places the props, which
 * have no say in the win.
 */
#include "levels/Level.h"
#include "mechanics/drag/StretchDrags.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// The grabber reaches the cap on the crocodile's head only while another finger holds its snout shut. A branch in
// its jaws or a glove on the handle changes nothing.
class GameLevel1139 final : public BaseGameMode {
  void InitEvent() override {
    skeletonEyu = Require<SkeletonView>("bg/SkeletonEyu");
    skeletonEyu->Play("animation", true);
    Obj_hand = Require("Obj_hand");
    Obj_shoutao = Require("Obj_hand/Obj_shoutao");
    Obj_duanshou = Require("Obj_duanshou");
    Obj_shuzhi = Require("Items/shuzhi");
    Obj_tao = Require("Items/shoutao");
    Obj_zhi = Require("bg/Obj_zhi");
    ItemRoot = Require("Items");

    auto& hold = skeletonEyu->GetNode().Add<LongPressButton>();
    hold.transition = Button::Transition::None;
    // No hold time, so isPress follows the finger: set on the press, cleared by cb2.
    hold.my_longPressTime = 0;
    // The hand on the snout shows that the jaws are held shut.
    hold.SetClickCallback(this, [this] {
      isPress = true;
      Require("bg/SkeletonEyu/Held").SetActive(true);
    });
    hold.cb2 = {this, [this] {
                  isPress = false;
                  Require("bg/SkeletonEyu/Held").SetActive(false);
                }};

    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& item : items) {
      auto& drag = item->GetNode().Add<DragItem>();
      drag.pointerDownCB = {this, [] {}};
      drag.onEndDragCB = {this, [this, item = Ref(item->GetNode())] { RefreshItem(*item); }};
    }
    stretch = Obj_hand->Add<ChangeImageSizeXByMouseTwo>();
    stretch->Init(226, 420);
    stretch->onEndDragCB = {this, &GameLevel1139::EndStretch};
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    if (!isAuto) return;
    const Vec2 size = Obj_duanshou->Size();
    // Covers 0.4 of the remaining width each frame: from 334 to 250, then 199.6, closing in on
    // 124.
    Obj_duanshou->SetSize({size.x + (124 - size.x) * 0.4f, size.y});
  }

  void RefreshItem(Node& item) {
    if (item.name == "shuzhi" && DragItem::IsInArea(item, -227, -32, 184, 400)) {
      item.SetActive(false);
      Obj_zhi->SetActive(true);
      // Remembered only to choose the snap animation in EndStretch.
      isHaveZhi = true;
    } else if (item.name == "shoutao" && DragItem::IsInArea(item, 123, 251, 248, 318)) {
      item.SetActive(false);
      Obj_shoutao->SetActive(true);
    }
  }

  void EndStretch() {
    // A reach below 388 gets no answer, not even a wrong one.
    if (Obj_hand->Size().x < 388) return;
    // The snout must still be held at this moment; a hold released earlier does not count.
    if (isPress) {
      if (!Win()) return;
      Tweens::Move(Require("bg/Hat"), Require("Obj_hand/Grip").Position() + Vec2{-0.4f, 0.6f}, 0.4f);
      Utils::PlayAudio("Level1139/got");
      CallLater(&GameLevel1139::Success, 0.2f);
      return;
    }
    // The looping idle is cleared first, so the snap starts from the setup pose.
    skeletonEyu->SetToSetupPose();
    skeletonEyu->ClearTrack();
    if (isHaveZhi) {
      Obj_zhi->SetActive(false);
      skeletonEyu->Play("animation2");
      skeletonEyu->Queue("animation", true, 1);
    } else {
      skeletonEyu->Play("animation3");
    }
    Utils::PlayAudio("Level1139/snap");
    Obj_hand->SetActive(false);
    Obj_duanshou->SetActive(true);
    isAuto = true;
    ShowError();
    CallLater(&GameLevel1139::ResetGame, 1);
  }

  void ShowShuzhi() {
    Obj_shuzhi->SetActive(true);
    Obj_tao->SetActive(true);
    Obj_shoutao->SetActive(false);
  }

  void ShowError() {
    ShowShuzhi();
    ShowWrong();
  }

  void ResetGame() {
    isHaveZhi = false;
    // Matches the 226 given to Init, so the next stretch starts from the same width.
    Obj_hand->SetSize({226, 80});
    Obj_hand->SetActive(true);
    Obj_duanshou->SetActive(false);
    skeletonEyu->Queue("animation", true, 1);
    // With isAuto still set, OnFrame would shrink the arm again from the width restored below.
    isAuto = false;
    Obj_duanshou->SetSize({334, 34});
  }

  void Success() { ShowRightAndComplete(); }

  Ref<SkeletonView> skeletonEyu;
  Ref<Node> Obj_hand, Obj_shoutao, Obj_duanshou, Obj_shuzhi, Obj_tao, Obj_zhi, ItemRoot;
  std::vector<Ref<AButton>> items;
  Ref<ChangeImageSizeXByMouseTwo> stretch;
  bool isPress = false;
  bool isHaveZhi = false;
  bool isAuto = false;
};
REGISTER_COMPONENT(GameLevel1139);

}  // namespace Tolvan
