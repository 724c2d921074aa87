/*
 * Pressing the ship shows its beam and letting go hides it, while the ship itself can be dragged
 * about. The beam's trigger reports what it touches: each cow caught flies to the ship and a
 * passenger appears on board. The fourth one wins and sends the ship off.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"
#include "mechanics/drag/TriggerComponent.h"
#include "mechanics/movers/ItemMoveToTarget.h"
#include "mechanics/movers/UIRandomMovement.h"
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

// Four cows and a rising river. The silo's roof is a flying saucer: hold it over each cow to beam her up.
class GameLevel1042 final : public BaseGameMode {
  static constexpr int kCows = 4;

  void InitEvent() override {
    ship = Require("bg/feichuan");
    guang = ship->Require("guang");
    ship->Add<DragItemToPosition>();
    auto& pressBtn = ship->Add<LongPressButton>();
    pressBtn.my_longPressTime = 0;
    pressBtn.cb = {this, [this] { guang->SetActive(true); }};
    pressBtn.cb2 = {this, [this] { guang->SetActive(false); }};
    guang->Add<TriggerComponent>().triggerStayCb = {this, &GameLevel1042::TriggerStay};
    for (const auto& cow : WireButtons(Require("bg/Items"), {this, [this](Node& cow) { ShowWrongAt(Below(cow)); }}))
      cow->GetNode().Add<ItemMoveToTarget>();
  }

  void TriggerStay(Collider& collider) {
    auto* flight = collider.Find<ItemMoveToTarget>();
    // InitEvent gives the flight component to the cows, so a collider without one is something
    // else and is ignored.
    if (!flight || IsWon()) return;
    // A stay callback can report the same cow again, and she would then be counted twice.
    collider.SetEnabled(false);
    collider.Require<UIRandomMovement>().StopMove();
    flight->target = ship;
    flight->isStart = true;
    // Count still has its old value here: the first cow shows passenger 0 and the fourth passenger
    // 3, before it is raised to 4.
    ship->Require("Passengers").Child(count).SetActive(true);
    Utils::PlayAudio("Level1042/moo");
    if (++count == kCows && Win()) TakeOff();
  }

  void TakeOff() {
    constexpr Vec2 kSky{-90, 220};
    // The delay and the flight add up to 0.3 + 0.7 = 1, the same time after which the level
    // completes.
    Tweens::LocalMove(*ship, kSky, 0.7f).Delay(0.3f);
    Tweens::Scale(*ship, 1.7f, 0.7f).Delay(0.3f);
    CompleteAfter(1);
  }

  Ref<Node> ship, guang;
  int count = 0;
};
REGISTER_COMPONENT(GameLevel1042);

}  // namespace Tolvan
