#include "levels/Level.h"
#include "mechanics/drag/SwipeDrags.h"
#include "mechanics/movers/Pendulum.h"

namespace Tolvan {

// The classroom clock is stuck at twelve, three hours before home time. A screwdriver won't mend it; the magnet from
// the science corner, round to the right of the room, pulls the iron hand to three.
class GameLevel1062 final : public BaseGameMode {
  // In world units: a nudge of the magnet is not a pull.
  static constexpr float kPull = 1;

  void InitEvent() override {
    bg = Require("bg");
    zhong = Require("bg/zhong");
    zhizhen = zhong->Require("zhizhen").Add<ShakeMove>();
    zhizhen->isStart = true;
    Btnitem = Require<AButton>("bg/luosidao");
    drop.Watch(Btnitem->GetNode());
    drop.Onto(*zhong, [this](Node& item) { ShowWrongAt(item); });
    ClickArea = Require("bg/ClickArea");
    dragItemX = ClickArea->Add<DragItemX>();
    dragItemX->distance = -30;
    dragItemX->isRevers = true;
    dragItemX->onEndDragCB = {this, &GameLevel1062::OnSwiped};
    SkeleonCiTie = Require<SkeletonView>("bg/SkeleonCiTie");
    dragItemToPosition = SkeleonCiTie->GetNode().Add<DragItemToPosition>();
    dragItemToPosition->onEndDragCB = {this, &GameLevel1062::OnMagnetLetGo};
  }

  void OnSwiped() {
    if (dragItemX->dataValue.x >= 0) return;
    SkeleonCiTie->GetNode().SetActive(true);
    SkeleonCiTie->Play("animation", true);
    Tweens::LocalMoveX(*bg, -254, 0.5f);
    dragItemX->SetEnabled(false);
    ClickArea->SetActive(false);
  }

  void OnMagnetLetGo() {
    const Vec2 moved = glm::abs(SkeleonCiTie->GetNode().Position() - dragItemToPosition->orgPos);
    if (std::max(moved.x, moved.y) <= kPull || !MarkWon()) return;
    SkeleonCiTie->GetNode().SetActive(false);
    zhong->Require("Stuck").SetActive(true);
    zhizhen->isStart = false;
    Tweens::Rotate(zhizhen->GetNode(), -90, 0.5f);
    Utils::PlayAudio("Level1062/clunk");
    CallLater(&GameLevel1062::DoMove, 0.5f);
    CompleteAfter(1.5f);
  }

  // Back to the class, in time for the bell.
  void DoMove() {
    Tweens::LocalMoveX(*bg, -23, 0.5f);
    Require<SkeletonView>("bg/Kid").Play("cheer", true);
    Utils::PlayAudio("Level1062/bell");
  }

  Ref<Node> bg, zhong, ClickArea;
  Ref<AButton> Btnitem;
  Ref<ShakeMove> zhizhen;
  Ref<DragItemX> dragItemX;
  Ref<SkeletonView> SkeleonCiTie;
  Ref<DragItemToPosition> dragItemToPosition;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1062);

}  // namespace Tolvan
