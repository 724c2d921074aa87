#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {

// Raises `onClick` for a tap on a picture on or below its node. A subclass that overrides a hook calls the base's too.
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerExitHandler,
               public ClickHandler {
 public:
  // The squash is only drawn: the node's scale, its hit area and its collider stay as they are.
  enum class Transition { None, Squash };

  static void Describe(ClassInfo& info);

  Event<> onClick;
  // When not, it still keeps taps from the buttons above it, and looks the same.
  bool interactable = true;
  Transition transition = Transition::Squash;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override {}
  void OnPointerExit(const PointerEvent& /*event*/) override {}
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnDeactivate() override;

 private:
  Routine Squash();

  RoutineId squash_ = RoutineId::None;
};

}  // namespace Engine
