/*
 * Wires two kinds of drag to the same end-of-drag callback. InitEvent has the derived level place
 * its deciding drag first and then turns the buttons under the decoy root into wrong moves, by tap
 * or by drop in the box. The deciding helpers differ only in their test, and all of them end in
 * Pass.
 */
#include "levels/families/DecisiveDragLevel.h"

#include "mechanics/PropAnswers.h"
#include "mechanics/drag/SwipeDrags.h"

namespace Tolvan {

void DecisiveDragLevel::InitEvent() {
  WireDecider();
  if (!decoyBox) {
    items = WireButtons(Require(decoyRoot), {this, [this](Node& decoy) { ShowWrongAt(decoy); }});
    // Only a tap tells; one that is pulled at hops and settles back.
    for (const Ref<AButton>& item : items) item->GetNode().Add<NudgeOnDrag>();
    return;
  }
  // No click callback is handed over here, as only the place of the drop is judged.
  items = WireButtons(Require(decoyRoot), {});
  for (const Ref<AButton>& item : items) {
    Node& decoy = item->GetNode();
    decoy.Add<DragItem>().onEndDragCB = {this, [this, decoy = Ref(decoy)] {
                                           const Box& box = *decoyBox;
                                           if (DragItem::IsInArea(*decoy, box.minX, box.maxX, box.minY, box.maxY))
                                             ShowWrongAt(*decoy);
                                         }};
  }
}

void DecisiveDragLevel::DecideBySwipeRight(Node& node, float distance) {
  auto& swipe = node.Add<DragItemX>();
  swipe.distance = distance;
  swipe.isRevers = false;
  swipe.onEndDragCB = {this, [this, swipe = Ref(swipe)] {
                         // A value of zero or less leaves the level as it was, and the player can
                         // swipe again.
                         if (swipe->dataValue.x > 0) Pass();
                       }};
}

void DecisiveDragLevel::DecideBySwipeUp(Node& node, float distance) {
  auto& swipe = node.Add<DragItemY1>();
  swipe.distance = distance;
  swipe.onEndDragCB = {this, [this, swipe = Ref(swipe)] {
                         if (swipe->dataValue.y > 0) Pass();
                       }};
}

void DecisiveDragLevel::DecideByDrop(Node& node, std::function<bool(const Node&)> passes) {
  node.Add<DragItemToPosition>().onEndDragCB = {this, [this, node = Ref(node), passes] {
                                                  if (passes(*node)) Pass();
                                                }};
}

void DecisiveDragLevel::Pass() {
  // The node can still be dragged after the win. IsWon is the only guard, so Decide must win
  // before another drag can end.
  if (!IsWon()) Decide();
}

}  // namespace Tolvan
