#pragma once

#include "engine/ui/Button.h"
#include "ui/framework/ClickCallback.h"

namespace Tolvan {

// The game's button: a click sound, and one callback (SetClickCallback) beside the listeners of `onClick`.
class AButton : public Button, public ClickCallback {
 public:
  static void Describe(ClassInfo& info);

  ButtonSound Sound = ButtonSound::Open;

  // Runs the callback as a click would, without the sound.
  void TouchCallback() { cb(); }
  void ResetData();

  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Rewire() override;
};

}  // namespace Tolvan
