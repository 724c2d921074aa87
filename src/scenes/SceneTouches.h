#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"

namespace Tolvan {

// On a prop that must be dragged: the place below the picture, "bg", where it is used. A tap on the prop, or on that
// place, wiggles the prop and lights the place for a moment, without drawing the way between.
class DragNudge final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Whether the prop is still in the picture, waiting to be used.
  bool IsWaiting() const;

  std::string place;
};

// On a scene's picture: answers every tap that nothing else takes, so that no touch looks dead. Scenery puffs at the
// finger; a prop that must be dragged is nudged. The scene gives it the puff and the light to show.
class SceneTouches final : public Component, public ClickHandler {
 public:
  void Init(Node& puff, Node& glance);
  void OnPointerClick(const PointerEvent& event) override;

  // A wiggle of the prop and a glance at its place.
  void Nudge(DragNudge& prop);
  void Puff(Vec2 world);

 private:
  DragNudge* PropAt(const PointerEvent& event) const;
  Node* Place(const DragNudge& prop) const;
  Rect PlaceArea(const Node& place) const;
  static void Wiggle(Node& prop);

  Ref<Node> puff, glance;
};

// On a button that takes taps: a drag that starts on it counts as a tap, so that pushing a stone aside works as well
// as tapping it.
class DragTaps final : public Component, public DragHandler, public EndDragHandler {
 public:
  bool WantsDrag() const override;
  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Tolvan
