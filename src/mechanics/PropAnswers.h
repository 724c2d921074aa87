#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/input/PointerHandlers.h"

namespace Tolvan {

// How a thing shows that a touch was felt, in stories and riddles alike. Only the change of each step is applied, so
// a finger that takes the thing meanwhile keeps it where it is; its own idle loop waits.
namespace PropAnswers {

// To and fro about the pivot, and sideways; out one way and back.
void Swing(Node& prop);
void Shake(Node& prop);
void Lean(Node& prop, float units);
// A hop toward that point and back.
void HopToward(Node& prop, Vec2 world);
// What a thing that is tried and gives nothing says: a knock (or its own sound), and a shake unless it is already
// moving.
void Rattle(Node& prop, const std::string& sound = "story/knock");

}  // namespace PropAnswers

// On a button that only takes taps: a drag that starts on it hops the thing toward where the finger went and back,
// so that trying to pick it up does not look dead. It counts for nothing.
class NudgeOnDrag final : public Component, public DragHandler, public EndDragHandler {
 public:
  // Told where the finger let go, once the hop has begun, so that what it was pulled onto can answer too.
  Callback<Vec2> onNudged;

  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace Tolvan
