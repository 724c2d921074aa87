#pragma once

#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// Pans a picture sideways. The release does nothing at all.
class DragItemPosX1 final : public DragItem {
 public:
  void OnEndDrag(const PointerEvent& /*event*/) override {}

 private:
  void Follow(Vec2 finger) override { GetNode().SetPosition({finger.x, GetNode().Position().y}); }
};

}  // namespace Tolvan
