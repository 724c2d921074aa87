#include "mechanics/FrameCycle.h"

namespace Tolvan {

void ShowOnlyChild(Node& parent, int index) {
  Node& shown = parent.Child(index);
  for (Node* child : parent.Children()) child->SetActive(child == &shown);
}

void FrameCycle::Step(Node& frames) {
  const int count = frames.ChildCount();
  if (count == 0) return;
  const int m = steps++ % count;
  const int shown = m > 0 ? m - 1 : opening < 0 ? count - 1 : opening;
  if (shown < count) {
    ShowOnlyChild(frames, shown);
  } else if (steps == 1) {
    // Once: a flip book with too few pages only skips its opening page.
    Log::Error("{} has no frame {}", frames.Describe(), shown);
  }
}

}  // namespace Tolvan
