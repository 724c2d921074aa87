/*
 * Items dropped on the zombie are answered as wrong, while each tooth is hidden and counted when
 * its drag ends. The third one wins, which changes the animation of both characters and swaps the
 * text.
 */
#include "levels/Level.h"

namespace Tolvan {

// Nothing scares the zombie off, but his three teeth are loose: without them he cannot bite.
class GameLevel1053 final : public BaseGameMode {
  static constexpr int kTeeth = 3;

  void InitEvent() override {
    PlayBoth("animation");
    for (Node* item : Require("Items").Children()) drop.Watch(*item);
    drop.Onto(Require("SkeleonSangshi"), [this](Node& item) { ShowWrongAt(item); });
    for (Node* tooth : Require("ya").Children())
      tooth->Add<DragItemToPosition>().onEndDragCB = {this, [this, tooth = Ref(*tooth)] { Pull(*tooth); }};
  }

  void Pull(Node& tooth) {
    tooth.SetActive(false);
    Utils::PlayAudio("Level1053/pop");
    // The first two teeth stop here, as 1 and 2 are below 3, and Win() is not even called for
    // them.
    if (++dragCount < kTeeth || !Win()) return;
    PlayBoth("animation2");
    Require("Txt1").SetActive(false);
    Require("Txt2").SetActive(true);
    CompleteAfter(1);
  }

  void PlayBoth(std::string_view animation) {
    for (auto path : {"SkeleonSangshi", "SkeleonNanhai"}) Require<SkeletonView>(path).Play(animation, true);
  }

  DropWindow drop{this};
  int dragCount = 0;
};
REGISTER_COMPONENT(GameLevel1053);

}  // namespace Tolvan
