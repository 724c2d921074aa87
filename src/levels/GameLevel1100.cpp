/*
 * Two inputs run side by side: dragging a knob, which wins, and pressing okBtn, which plays a
 * timed poke and ends in a wrong mark. OnHandleDrag latches isFinish at the mark, Answered claims
 * the win when the glide ends, and Success closes the level after that. IsPlay keeps pokes from
 * overlapping.
 */
#include <algorithm>

#include "levels/Level.h"
#include "mechanics/drag/FollowDrags.h"

namespace Tolvan {

// Grandpa's phone rings, and pressing its green button only pokes it. It says "slide to answer": slide the knob to
// the right.
class GameLevel1100 final : public BaseGameMode {
  static constexpr float kLeft = 31.5f, kRight = 121, kAnswered = 50, kRest = 101;

  void InitEvent() override {
    Obj_mask = Require("bg/Obj_mask");
    skeletonJiang = Require<SkeletonView>("bg/SkeletonJiang");
    ItemRoot = Require("Items");
    items = WireButtons(*ItemRoot, {});
    for (const Ref<AButton>& button : items) {
      Ref<Node> handle = button->GetNode();
      handle->Add<DragItemPosXNotBack>().onDragCB = {this, [this, handle] { OnHandleDrag(*handle); }};
    }
    okBtn = Require<AButton>("okBtn");
    okBtn->SetClickCallback(this, &GameLevel1100::ClickokBtn);
    Utils::PlayAudio("Level1100/ring");
  }

  // The mark is tested on x as read, before the clamp: at 140 the knob is held at 121, passes 50
  // and glides to 101. isFinish keeps later drag calls from starting a second glide or a second
  // Success.
  void OnHandleDrag(Node& handle) {
    const float x = handle.anchoredPosition.x;
    handle.anchoredPosition.x = std::clamp(x, kLeft, kRight);
    if (x < kAnswered || isFinish) return;
    isFinish = true;
    Tweens::LocalMoveX(handle, kRest, 0.3f).OnComplete({this, [this, handle = Ref(handle)] { Answered(handle); }});
    CallLater(&GameLevel1100::Success, 1);
  }

  // Comes 0.3 s after the mark is passed, so the picture has changed by the time Success runs at 1
  // s.
  void Answered(const Ref<Node>& handle) {
    if (handle) handle->scale = {1, 1};
    if (!Win()) return;
    Swap("bg/Ringing", "bg/Talking");
    Obj_mask->SetActive(false);
    Require("okBtn").SetActive(false);
    ItemRoot->SetActive(false);
    Utils::PlayAudio("Level1100/hello");
  }

  void Success() { ShowRightAndComplete(); }

  void ClickokBtn() {
    if (IsPlay) return;
    IsPlay = true;
    Obj_mask->SetActive(false);
    okBtn->SetEnabled(false);
    skeletonJiang->SetToSetupPose();
    skeletonJiang->ClearTrack();
    skeletonJiang->Play("animation");
    skeletonJiang->Queue("animation2", false, 0.7f);
    Utils::PlayAudio("Level1100/poke");
    CallLater([] { Utils::PlayAudio("Level1100/ring"); }, 0.7f);
    CallLater(&GameLevel1100::ShowError, 2);
    // The pose is reset at the same 2.5 s that frees the button, so the next poke starts afresh.
    CallLater(&GameLevel1100::ResetState, 2.5f);
    CallLater(&GameLevel1100::IsInPlay, 2.5f);
  }

  // Poking is no way to answer. Play goes on meanwhile.
  void ShowError() { ShowWrongAt(Require("pos"), {.block = false}); }

  void ResetState() {
    skeletonJiang->SetToSetupPose();
    skeletonJiang->ClearTrack();
  }

  // A poke begun before the win can end after it; without the IsWon check it would show the mask
  // that Answered hid.
  void IsInPlay() {
    IsPlay = false;
    if (IsWon()) return;
    Obj_mask->SetActive(true);
    okBtn->SetEnabled(true);
  }

  Ref<Node> ItemRoot, Obj_mask;
  std::vector<Ref<AButton>> items;
  Ref<AButton> okBtn;
  Ref<SkeletonView> skeletonJiang;
  bool IsPlay = false;
  // The knob has passed the mark, and is on its way to the end.
  bool isFinish = false;
};
REGISTER_COMPONENT(GameLevel1100);

}  // namespace Tolvan
