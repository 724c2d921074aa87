/*
 * Tapping the hand steps through three gestures, and dropping the hand or the bell on the
 * character runs the reaction to what was dropped. A wrong drop hides the item, plays one
 * animation and gives the item back a second later from a coroutine, while the tickle wins.
 */
#include "levels/Level.h"

namespace Tolvan {

// The clam ignores slaps, knocks and bells. Tapping the hand changes its gesture, and the third one tickles.
class GameLevel1038 final : public BaseGameMode {
  enum Gesture { kSlap, kKnock, kTickle, kGestureCount };

  void InitEvent() override {
    role = Require<SkeletonView>("role");
    role->Play("animation", true);
    Require<AButton>("BtnHand").SetClickCallback(this, &GameLevel1038::OnClickBtnHand);
    for (auto path : {"BtnHand", "BtnLingdang"}) drop.Watch(Require(path));
    drop.Onto(role->GetNode(), [this](Node& item) { TriggerStay(item); });
  }

  void OnClickBtnHand() {
    // Wraps round: after 2 comes (2 + 1) % 3 = 0. The index also picks the child to show, so the
    // children must stand in the order of the enum.
    index = (index + 1) % kGestureCount;
    ShowOnlyChild(Require("BtnHand"), index);
  }

  void TriggerStay(Node& item) {
    if (isPlay) return;
    // ShowError gives this lock back when its wait is over. The winning branch keeps it, so drops
    // after the laugh are ignored.
    isPlay = true;
    item.SetActive(false);
    if (item.name != "BtnHand")
      RunRoutine(ShowError(item, "animation4", "other/ling"));
    else if (index == kSlap)
      RunRoutine(ShowError(item, "animation2", "other/pai"));
    else if (index == kKnock)
      RunRoutine(ShowError(item, "animation3", "other/qiao"));
    else
      BurstOutLaughing();
  }

  // The item comes as a Ref by value because the coroutine goes on after TriggerStay has returned.
  Routine ShowError(Ref<Node> item, const char* animation, const char* sound) {
    role->Play(animation);
    role->Queue("animation", true, 1);
    Utils::PlayAudio(sound);
    co_await Seconds(1);
    item->SetActive(true);
    isPlay = false;
    ShowWrongAt(*item, {.block = false});
  }

  void BurstOutLaughing() {
    Win();
    role->Play("animation5");
    Utils::PlayAudio("Level1038/giggle");
    CompleteAfter(1.5f);
  }

  Ref<SkeletonView> role;
  DropWindow drop{this};
  int index = kSlap;
  bool isPlay = false;
};
REGISTER_COMPONENT(GameLevel1038);

}  // namespace Tolvan
