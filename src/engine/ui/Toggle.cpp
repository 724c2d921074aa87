/*
 * Switches a button on and off and keeps its group's record of the chosen one. Creation, a new
 * value and a new group all pass through Show, where a toggle that is on takes over chosen_ and
 * switches the previous holder off.
 */
#include "engine/ui/Toggle.h"

#include <utility>

namespace Engine {

REGISTER_COMPONENT(ToggleGroup);
REGISTER_COMPONENT(Toggle);

void ToggleGroup::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void Toggle::Describe(ClassInfo& info) {
  Button::Describe(info);
  info.Field("isOn", &Toggle::isOn_);
  info.Field("graphic", &Toggle::graphic);
  info.Field("group", &Toggle::group_);
}

void Toggle::OnCreate() { Show(); }

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  Show();
  onValueChanged(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
  // The old group forgets this toggle first, or it would later switch off one that has left it.
  if (group_ && group_->chosen_ == this) group_->chosen_ = nullptr;
  group_ = group;
  Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!interactable) return;
  if (isOn_ && group_ && !group_->allowSwitchOff)
    onValueChanged(true);
  else
    SetOn(!isOn_);
  Button::OnPointerClick(event);
}

void Toggle::Show() {
  if (graphic) graphic->opacity = isOn_ ? 1 : 0;
  if (!isOn_ || !group_) return;
  const Ref<Toggle> before = std::exchange(group_->chosen_, this);
  // A toggle switched off by a tap stays in chosen_, so on coming back it can find itself there
  // and must not switch itself off.
  if (before && before != this) before->SetOn(false);
}

}  // namespace Engine
