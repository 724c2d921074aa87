#pragma once

#include "engine/ui/Button.h"

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  static void Describe(ClassInfo& info);

  // Whether a tap can switch off the one that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;
  Ref<Toggle> chosen_;
};

// A button that each tap switches on or off.
class Toggle : public Button {
 public:
  static void Describe(ClassInfo& info);

  // Also raised, with true, by a tap that the group does not let switch it off.
  Event<bool> onValueChanged;
  // The check mark, transparent while off.
  Ref<Node> graphic;

  bool IsOn() const { return isOn_; }
  void SetOn(bool on);
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  void Show();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace Engine
