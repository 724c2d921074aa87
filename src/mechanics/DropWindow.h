#pragma once

#include <limits>
#include <optional>

#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Judges a drop once. Letting go of a watched item opens the window for a moment, and the first contact of that item
// closes it; what an item passes over while it is held counts for nothing.
class DropWindow {
 public:
  static constexpr float kUntilNextPress = std::numeric_limits<float>::infinity();

  explicit DropWindow(Component* level, float seconds = 0.02f) : level(level), seconds(seconds) {}

  // Makes the item draggable. A level that needs the press or the release for itself sets that callback of the drag
  // anew, and calls Close or Open from it.
  template <std::derived_from<DragItem> Drag = DragItem>
  Drag& Watch(Node& item) {
    Drag& drag = item.GetOrAdd<Drag>();
    drag.pointerDownCB = {level, [this] { Close(); }};
    drag.onEndDragCB = {level, [this, item = Ref(item)] { Open(item); }};
    return drag;
  }

  // `judge` gets the item that was dropped on the target.
  void Onto(Node& target, std::function<void(Node& item)> judge);
  // The other way round: `judge` gets whatever this item was dropped on.
  void From(Node& item, std::function<void(Node& target)> judge);

  void Open(Node& item);
  void Close() { released = nullptr; }
  // The item that waits to be judged; null while the window is closed.
  Node* Released() const;

 private:
  // Closes the window if the collider belongs to the released item, and gives that item.
  Node* Take(const Node& collider);

  Component* level;
  float seconds;
  Ref<Node> released;
  double openedAt = 0;
};

}  // namespace Tolvan
