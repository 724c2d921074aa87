#include "mechanics/FrameCycle.h"

namespace Tolvan {

void ShowOnlyChild(Node& parent, int index) {
  Node& shown = parent.Child(index);
  for (Node* child : parent.Children()) child->SetActive(child == &shown);
}

void FrameCycle::Step(Node& frames) {
  const int count = frames.ChildCount();
  if (count > 0) ShowOnlyChild(frames, (steps++ + count - 1) % count);
}

}  // namespace Tolvan
