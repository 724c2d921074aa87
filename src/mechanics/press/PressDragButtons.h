#pragma once

#include "mechanics/press/LongPressButton.h"

// Long-press buttons that stay put and report the world point under a finger that is dragged from them.
namespace Tolvan {

class PressBtnTwo final : public LongPressButton, public DragHandler {
 public:
  Callback<Vec2> onDragCB;
  // At the last drag step.
  Vec2 tarPos{0};

  void SetOnDragCb(Callback<Vec2> callback) { onDragCB = std::move(callback); }

  void OnDrag(const PointerEvent& event) override;
};

// Never raises `onClick`; a click only notes `oriPos`.
class PressBtnThree final : public LongPressButton, public DragHandler {
 public:
  // Given `tarPos` and `oriPos`.
  Callback<Vec2, Vec2> onDragCB;
  // The finger at the last drag step, and the button at its last click.
  Vec2 tarPos{0}, oriPos{0};
  Vec2 dataValue{0};

  void SetOnDragCb(Callback<Vec2, Vec2> callback) { onDragCB = std::move(callback); }
  Vec2 GetDataValue() const { return dataValue; }

  void OnPointerClick(const PointerEvent& /*event*/) override { oriPos = GetNode().Position(); }
  void OnDrag(const PointerEvent& event) override;
};

}  // namespace Tolvan
