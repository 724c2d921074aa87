#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"
#include "mechanics/PropAnswers.h"

namespace Tolvan {

// On a prop that must be dragged. A tap on it, or on its place, swings it and lights the place for a moment, without
// drawing the way between. A prop without a place is wiped or swiped: a tap shakes it sideways, or, with a `lean`,
// pushes it that far the way it slides and lets it spring back.
class DragNudge final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // What shows the prop: the sibling named `looks`, or the prop itself.
  Node* Looks() const;
  // Whether the prop is still in sight, waiting to be used.
  bool IsWaiting() const;

  // Below the picture, "bg"; may be empty.
  std::string place;
  // For a prop that is only a hit area over a picture of it.
  std::string looks;
  // Units sideways, to the right when above 0, for a prop that slides one way only.
  float lean = 0;
};

// On a scene's picture: answers every tap that nothing else takes, so that no touch looks dead. Scenery puffs at the
// finger; a prop that must be dragged is nudged. The scene gives it the puff and the light to show.
class SceneTouches final : public Component, public ClickHandler {
 public:
  void Init(Node& puff, Node& glance);
  void OnPointerClick(const PointerEvent& event) override;

  // A wiggle of the prop, a hop toward its place and a glance at it.
  void Nudge(DragNudge& prop);
  void Puff(Vec2 world);
  // Lights a place for a moment, to draw the eye there.
  void Glance(Vec2 world);

 private:
  DragNudge* PropAt(const PointerEvent& event) const;
  Node* Place(const DragNudge& prop) const;
  Rect PlaceArea(const Node& place) const;

  Ref<Node> puff, glance;
};

// A close-up's dimmer covers the picture, and a tap on it puts the close-up away. It reaches over the rest of the
// screen too (below the game's own bars), so that a tap on the found-item bar does the same rather than nothing.
bool IsCloseUpDimmer(const Node& button, const Node& scene);
void ReachOverScreen(Node& dimmer);

// On a button that takes taps: a drag that starts on it counts as a tap, so that pushing a stone aside works as well
// as tapping it.
class DragTaps final : public Component, public DragHandler, public EndDragHandler {
 public:
  bool WantsDrag() const override;
  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Tolvan
