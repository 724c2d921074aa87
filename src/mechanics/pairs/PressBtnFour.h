#pragma once

#include "core/Prelude.h"
#include "engine/ui/Button.h"

namespace Tolvan {

// A button that stays put and reports the world point of a finger that presses it or is dragged from it.
class PressBtnFour final : public Button, public DragHandler, public EndDragHandler {
 public:
  using PointCallback = Callback<Vec2, const PointerEvent&>;

  // The press, and each drag step.
  PointCallback onClickPointerCb, onDragCB;
  // A press ends in exactly one of these two: as a finished drag, or else as a tap or a gesture that was cut short.
  Callback<const PointerEvent&> onEndDragCB;
  Callback<> onLetGoCB;
  // The last point reported.
  Vec2 tarPos{0};

  void SetClickCallback(Callback<> callback) { cb1 = std::move(callback); }
  void SetPointerClickCb(PointCallback callback) { onClickPointerCb = std::move(callback); }
  void SetOnDragCb(PointCallback callback) { onDragCB = std::move(callback); }
  void SetOnEndDragListener(Callback<const PointerEvent&> callback) { onEndDragCB = std::move(callback); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { onEndDragCB(event); }

 private:
  void OnCreate() override;
  void OnClickFunction() { cb1(); }

  Callback<> cb1;
};

}  // namespace Tolvan
