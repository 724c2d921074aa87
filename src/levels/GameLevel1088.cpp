#include "levels/Level.h"

namespace Tolvan {

// The Moon is lonely. A plane only flies past and leaves blow away; a star stays up all night with it.
class GameLevel1088 final : public BaseGameMode {
  void InitEvent() override {
    bg = Require("bg");
    SkeletonRole = Require<SkeletonView>("SkeletonRole");
    SkeletonRole->Play("animation", true);
    ItemRoot = Require("Items");
    Obj_star = Require("Items/Obj_star");
    for (AButton* item : ItemRoot->GetInChildren<AButton>()) drop.Watch(item->GetNode());
    drop.Onto(*bg, [this](Node& item) { TriggerStay(item); });
  }

  void TriggerStay(Node& item) {
    const bool plane = item.name == "feiji", leaves = item.name == "shuye", star = &item == Obj_star.Get();
    // Nothing else has a part to play: it slides back as if dropped on the grass.
    if (isPlay || !(plane || leaves || star)) return;
    isPlay = true;
    item.SetActive(false);
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    if (star) {
      SkeletonRole->Play("animation4", true);
      Utils::PlayAudio("Level1088/twinkle");
      if (Win()) CallLater(&GameLevel1088::Success, 1);
      return;
    }
    SkeletonRole->Play(plane ? "animation3" : "animation2");
    Utils::PlayAudio(plane ? "Level1088/whoosh" : "Level1088/rustle");
    RunRoutine(ShowError(item));
  }

  // The Moon watches it go, and is alone again.
  Routine ShowError(Ref<Node> item) {
    co_await Seconds(2);
    isPlay = false;
    if (item) item->SetActive(true);
    SkeletonRole->SetToSetupPose();
    SkeletonRole->ClearTrack();
    SkeletonRole->Play("animation", true);
    Utils::PlayAudio("Level1088/sigh");
    ShowWrongAt(Require("pos"), {.block = false});
  }

  void Success() { ShowRightAndCompleteAt(Require("pos")); }

  Ref<Node> ItemRoot, Obj_star, bg;
  Ref<SkeletonView> SkeletonRole;
  bool isPlay = false;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1088);

}  // namespace Tolvan
