/*
 * Turns repeated trigger contacts into a single judgement. Onto and From put a contact callback on
 * a node, and that callback asks Take, which closes the window before the judge runs. The
 * callbacks hold this window's address, so it must outlive them and stay in place.
 */
#include "mechanics/DropWindow.h"

#include "engine/physics/Collider.h"
#include "mechanics/drag/TriggerComponent.h"

namespace Tolvan {

void DropWindow::Onto(Node& target, std::function<void(Node&)> judge) {
  target.GetOrAdd<TriggerComponent>().triggerStayCb = {level, [this, judge](Collider& other) {
                                                         if (Node* item = Take(other.GetNode())) judge(*item);
                                                       }};
}

void DropWindow::From(Node& item, std::function<void(Node&)> judge) {
  item.GetOrAdd<TriggerComponent>().triggerStayCb = {level, [this, judge, item = Ref(item)](Collider& other) {
                                                       if (Take(item)) judge(other.GetNode());
                                                     }};
}

void DropWindow::Open(Node& item) {
  released = item;
  openedAt = GameTime();
}

// With 0.02 seconds, an item let go at 5.00 is still given at 5.01 but not at 5.03.
Node* DropWindow::Released() const { return GameTime() - openedAt <= seconds ? released.Get() : nullptr; }

Node* DropWindow::Take(const Node& collider) {
  Node* item = Released();
  if (!item || !collider.IsWithin(*item)) return nullptr;
  Close();
  return item;
}

}  // namespace Tolvan
