/*
 * Shrinks a fire as its loose fuel is dragged away, and wins with the last piece. InitEvent wires
 * decoys, which are wrong when dropped on the fire, and fuel, whose drops go to Pull once far
 * enough; `pulled` holds the pieces that count so far.
 */
#include "levels/families/StarveTheFireLevel.h"

#include <algorithm>

namespace Tolvan {
namespace {

// The third of the five pieces stays where it is.
constexpr std::array kLooseFuel{"huoba1", "huoba2", "huoba4", "huoba5"};
constexpr float kPullDistance = 80;

}  // namespace

void StarveTheFireLevel::InitEvent() {
  for (AButton* decoy : Require("Items").GetInChildren<AButton>()) WireDecoy(decoy->GetNode());
  for (const char* name : kLooseFuel) WireFuel(Require(name));
}

void StarveTheFireLevel::WireDecoy(Node& decoy) {
  const auto judge = [this, decoy = Ref(decoy)] {
    if (rules.fireArea.Contains(decoy->anchoredPosition)) ShowWrongAt(*decoy);
  };
  decoy.Add<DragItem>().onEndDragCB = {this, judge};
}

void StarveTheFireLevel::WireFuel(Node& fuel) {
  // The start is taken once, so short drags add up: 50 and then 40 to the right make 90, which is
  // enough.
  const auto judge = [this, fuel = Ref(fuel), start = fuel.anchoredPosition] {
    const Vec2 moved = glm::abs(fuel->anchoredPosition - start);
    if (std::max(moved.x, moved.y) >= kPullDistance) Pull(fuel);
  };
  fuel.Add<DragItemToPosition>().onEndDragCB = {this, judge};
}

void StarveTheFireLevel::Pull(Node& fuel) {
  // A pulled piece can be dragged again but counts once.
  if (std::ranges::count(pulled, &fuel, &Ref<Node>::Get) > 0) return;
  pulled.emplace_back(fuel);
  OnPulled(fuel);
  // One piece of four leaves the fire at 0.75 of its size, the fourth at 0.
  const float burnt = static_cast<float>(pulled.size()) / kLooseFuel.size();
  Tweens::Scale(Require("ClickHuo/huo"), 1 - burnt, rules.shrinkSeconds);
  if (pulled.size() == kLooseFuel.size() && Win()) RunRoutine(Success());
}

Routine StarveTheFireLevel::Success() {
  co_await Seconds(rules.dyingSeconds);
  Require("ximie").SetActive(true);
  OnPutOut();
  CompleteAfter(1);
}

}  // namespace Tolvan
