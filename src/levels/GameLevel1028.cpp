/*
 * Runs a knock-out among the children of one node, with the fighters still awake held in a shared
 * list. Letting go of a fighter opens the drop window, and a rival found there drops off the list
 * while the dragged one goes into a scuffle. The other fighters cannot be dragged until the
 * loser's animation ends, and the last one listed wins.
 */
#include "engine/physics/Collider.h"
#include "levels/Level.h"

namespace Tolvan {

// The winner of the pillow fight cannot be picked, only made: drag one child onto another until just one is awake.
class GameLevel1028 final : public BaseGameMode {
  void InitEvent() override {
    UseSingleTouch();
    WireButtons(Require("Items"), {this, [this](Node& fighter) { ShowWrongAt(fighter); }});
    for (Ref<Node> fighter : Require("Items").Children()) {
      standing.push_back(fighter);
      Figure(fighter).Play("animation", true);
      drop.Watch<DragItemToPosition>(fighter).onEndDragCB = {this, [this, fighter] { RunRoutine(Check(fighter)); }};
      drop.From(fighter, [this, fighter](Node& rival) {
        RunRoutine(Scuffle(fighter));
        KnockOut(rival, fighter);
      });
    }
  }

  static SkeletonView& Figure(Node& fighter) { return fighter.Child(0).Require<SkeletonView>(); }

  Routine Check(Ref<Node> fighter) {
    drop.Open(fighter);
    // The short wait gives the drop window time to report a rival before the fighter is sent home.
    co_await Seconds(0.02f);
    // One who has hit a rival is out of sight in the scuffle.
    if (fighter->IsActive()) RunRoutine(GoHome(fighter, 0.4f));
  }

  Routine Scuffle(Ref<Node> fighter) {
    fighter->SetActive(false);
    co_await Seconds(0.8f);
    fighter->SetActive(true);
    RunRoutine(GoHome(fighter, 0.5f));
  }

  Routine GoHome(Ref<Node> fighter, float secondsOutOfPlay) {
    fighter->Require<BoxCollider>().SetEnabled(false);
    fighter->Require<DragItem>().ResetPosition();
    co_await Seconds(secondsOutOfPlay);
    fighter->Require<BoxCollider>().SetEnabled(true);
  }

  void KnockOut(Node& loser, Node& winner) {
    // Runs before the erase, so the loser is still listed and loses its drag too. SetIsFinish
    // later walks the shorter list and so does not give it back.
    for (const auto& fighter : standing) fighter->Require<DragItem>().SetEnabled(fighter.Get() == &winner);
    std::erase_if(standing, [&](const auto& fighter) { return fighter.Get() == &loser; });
    loser.Require<BoxCollider>().SetEnabled(false);
    Figure(loser).Play("animation3").OnComplete({this, [this, loser = Ref(loser)] { SetIsFinish(loser); }});
    Utils::PlayAudio("other/fight");
    // Of three fighters, the first knock-out leaves two and stops here; the second leaves one and
    // goes on to the win.
    if (standing.size() > 1 || !Win()) return;
    Figure(winner).Play("champion", true);
    CompleteAfter(2);
  }

  void SetIsFinish(Node& loser) {
    Figure(loser).Play("animation2", true);
    for (const auto& fighter : standing) fighter->Require<DragItem>().SetEnabled(true);
  }

  std::vector<Ref<Node>> standing;
  DropWindow drop{this};
};
REGISTER_COMPONENT(GameLevel1028);

}  // namespace Tolvan
