/*
 * Stretching the nose is the move that wins: CheckNose measures it at each release, and a stretch
 * that falls short simply waits for the next try. On success the biscuit in the scene is hidden
 * while shupian appears and follows a node on the nose, and a timer then ends the level. The loose
 * items can be dragged, but each release of one earns a wrong mark.
 */
#include "levels/Level.h"
#include "mechanics/drag/StretchDrags.h"
#include "mechanics/movers/Followers.h"

namespace Tolvan {

// No tool reaches through the grate, but the dog's nose stretches all the way down to its biscuit.
class GameLevel1077 final : public BaseGameMode {
  void InitEvent() override {
    tong = Require("bg/dog/tong");
    bizi = Require("bg/dog/tong/bizi").Add<ChangeImageSizeByMouse>();
    bizi->Init(63, 325);
    bizi->onEndDragCB = {this, &GameLevel1077::CheckNose};
    bizi->pointerDownCB = {this, [] { Utils::PlayAudio("Level1077/sniff"); }};
    shupian = Require("bg/dog/shupian").Add<UIFollow>();
    SkeletonYan = Require<SkeletonView>("SkeletonYan");
    items = WireButtons(Require("Items"), {});
    for (const Ref<AButton>& item : items)
      item->GetNode().Add<DragItem>().onEndDragCB = {this, [this, item = Ref(item->GetNode())] { ShowWrongAt(*item); }};
  }

  void CheckNose() {
    // The height is tested before Win(), so a release at 299 returns without asking for the win,
    // while 300 passes.
    if (bizi->GetNode().Size().y < 300 || !Win()) return;
    // The target is set before shupian is shown, so it has something to follow from the start.
    shupian->SetTarget(Require("bg/dog/tong/bizi/bizi/obj"));
    shupian->GetNode().SetActive(true);
    Require("bg/Biscuit").SetActive(false);
    SkeletonYan->GetNode().SetActive(true);
    SkeletonYan->Play("animation", true);
    Utils::PlayAudio("Level1077/yum");
    CallLater(&GameLevel1077::Success, 1.5f);
  }

  void Success() { ShowRightAndCompleteAt(Below(shupian->GetNode())); }

  std::vector<Ref<AButton>> items;
  Ref<Node> tong;
  Ref<ChangeImageSizeByMouse> bizi;
  Ref<UIFollow> shupian;
  Ref<SkeletonView> SkeletonYan;
};
REGISTER_COMPONENT(GameLevel1077);

}  // namespace Tolvan
