#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

class Image;

// A value from 0 to 1 along its node, set by pressing or dragging a picture on or below the node.
class Slider : public Component, public PointerDownHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };

  static void Describe(ClassInfo& info);

  Event<float> onValueChanged;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  // The three ways to show the value are all optional. This is anchored over the value's share of its parent.
  Ref<Node> fill;
  // Gets the value as its fill amount.
  Ref<Image> filledImage;
  // Anchored at the value's share of its parent, which is then the track that fingers are measured on.
  Ref<Node> handle;

  float Value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool WantsDrag() const override { return interactable; }

 protected:
  void OnCreate() override { Show(); }

 private:
  int Axis() const { return direction == Direction::LeftToRight ? 0 : 1; }
  void Show();

  float value_ = 0;
};

}  // namespace Engine
