#pragma once

#include "mechanics/drag/DragItem.h"

namespace Tolvan {

// The base of the drags that pull their node's rectangle longer. A sideways pull counts whatever the finger does up or
// down; only the release is reported.
class StretchDrag : public DragItem {
 public:
  // Of the stretched side.
  float min = 0, max = 0;
  Vec2 orignSize{0};
  // Nothing stretches until Init has set it.
  Ref<Node> targetRect;
  bool isEnd = false;

  void Init(float least, float most);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  enum Side { kWidth, kHeight };

  void Pressed(const PointerEvent& event) override {
    isEnd = false;
    pulledTo_ = event.pressPosition;
  }

  virtual void Pull(Vec2 delta) = 0;
  void Lengthen(Side side, float amount);

 private:
  // The pull keeps up with the finger from where it went down, the way before the drag began included.
  Vec2 pulledTo_{0};
};

// Pulling down makes it taller; it shrinks back once released.
class ChangeImageSizeByMouse final : public StretchDrag {
  // A step that goes up at all is passed over, so the pull never shortens it.
  void Pull(Vec2 delta) override {
    if (delta.y <= 0) Lengthen(kHeight, -delta.y);
  }
  void OnFrame() override;
};

// Pulling to either side makes it wider.
class ChangeImageSizeXByMouse final : public StretchDrag {
  void Pull(Vec2 delta) override { Lengthen(kWidth, glm::abs(delta.x)); }
};

// Pulling left makes it wider, right narrower.
class ChangeImageSizeXByMouseTwo final : public StretchDrag {
  void Pull(Vec2 delta) override { Lengthen(kWidth, -delta.x); }
};

}  // namespace Tolvan
