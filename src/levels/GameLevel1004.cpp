/*
 * Ties a mask to a draggable magnifier and wins when the magnifier stands over a fixed area. The
 * test runs on each frame, so the player need not let go there.
 */
#include "engine/animation/ClipAnimation.h"
#include "levels/Level.h"

namespace Tolvan {

// The egg is not under the rooster: the magnifier finds it in the ferns beneath the dinosaur.
class GameLevel1004 final : public BaseGameMode {
  void InitEvent() override {
    for (auto path : {"Items/ChickenItem1", "Items/PandaItem1", "Items/DinosaurItem1"})
      WireButtons(Require(path), {this, &GameLevel1004::OnClickWrong});
    Require("Items/ChickenItem1").Add<DragItem>();
    finderObj = Require("Items/FinderItem");
    finderObj->Add<DragItem>();
    mask = Require("Items/mask");
    // Measured before any drag, then kept by OnFrame: with the finder at (100, 50) and the mask at
    // (80, 20) it is (20, 30), and a finder at (110, 50) puts the mask at (90, 20).
    offset = finderObj->Position() - mask->Position();
  }

  void OnFrame() override {
    BaseGameMode::OnFrame();
    mask->SetPosition(finderObj->Position() - offset);
    const Rect overTheEgg{{209, -158}, {262, -137}};
    // Win must stay second, or the first frame would already call it.
    if (overTheEgg.Contains(finderObj->LocalPosition()) && Win()) OnCorrect();
  }

  void OnClickWrong(Node& animal) { ShowWrongAt(animal); }

  void OnCorrect() override {
    Require("Items/DinosaurItem1/DinosaurItem/dan").SetActive(false);
    finderObj->Require("dan").SetActive(true);
    Require<ClipAnimation>().Play();
    ShowRightAndCompleteAt(Below(finderObj, 0.5f), 1);
  }

  Ref<Node> finderObj, mask;
  Vec2 offset;
};
REGISTER_COMPONENT(GameLevel1004);

}  // namespace Tolvan
