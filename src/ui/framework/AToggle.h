#pragma once

#include "engine/ui/Toggle.h"
#include "ui/framework/ClickCallback.h"

namespace Tolvan {

// The game's toggle: once it is given a callback (SetClickCallback), every change plays a sound and runs it.
class AToggle : public Toggle, public ClickCallback {
 public:
  static void Describe(ClassInfo& info);

  ButtonSound Sound = ButtonSound::Open;
  // The check mark's node is hidden while the toggle is off.
  bool HideGraphic = false;
  // The callback runs even when the state has not changed.
  bool RepeatClick = false;

  // Switches it on without the sound.
  void TouchCallback();
  void resetData();

 protected:
  void OnCreate() override;
  virtual void ShowGraphics(bool on);

 private:
  void Rewire() override;
  void OnValueChanged();

  bool oldIsOn = false;
  bool playSound = true;
};

// A toggle with a second graphic, shown while it is off.
class WToggle final : public AToggle {
 public:
  static void Describe(ClassInfo& info);

  Ref<Node> graphic2;

 private:
  void ShowGraphics(bool on) override;
};

}  // namespace Tolvan
