#pragma once

#include <optional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// Lets a finger or the wheel move its content within the content's parent, the viewport. It clips nothing itself, and
// needs a picture on or below its node to catch the finger. A subclass that overrides a hook calls the base's too.
class ScrollView : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public WheelHandler {
 public:
  // What happens at the content's ends.
  enum class Movement { Elastic, Clamped };

  static void Describe(ClassInfo& info);

  // By default the node "Viewport/Content" or "Content".
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  Movement movement = Movement::Elastic;
  // In each frame in which the content has moved, whoever moved it.
  Event<> onValueChanged;

  Node& Viewport() const { return *content->Parent(); }
  // How far the viewport's top left corner lies right of and below the content's, and the most that it can.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  // Stops a glide and goes there, or as near as the ends allow.
  void SetOffset(Vec2 offset);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDragCancelled(const PointerEvent& event) override { OnEndDrag(event); }
  bool WantsDrag() const override;
  void OnWheel(const PointerEvent& event, float notches) override;

 protected:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  // The player has taken over, so whatever scrolls by itself should stop.
  virtual void OnGrabbed() {}

 private:
  struct Grip {
    int finger;
    Vec2 point, offset;
  };

  Rect ContentBounds() const;
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 WithinEnds(Vec2 offset) const;
  void MoveTo(Vec2 offset);
  void Glide();

  std::optional<Grip> grip_;
  Vec2 velocity_{0};
  // What the wheel has asked for and is still to be scrolled.
  Vec2 wheelDebt_{0};
  Vec2 lastOffset_{0};
};

}  // namespace Engine
