/*
 * Times a hold by polling: the pointer handlers record when a press began and whether it still
 * counts, and the frame update fires once the hold time has passed. The fired flag outlives the
 * hold, so that the release can call `cb2`, and is cleared by the next press. LongPressButton1
 * keeps `isUp` as well, because the base clears its own press flag on firing while the repeated
 * callback must go on.
 */
#include "mechanics/press/LongPressButton.h"

namespace Tolvan {

REGISTER_COMPONENT(LongPressButton);
REGISTER_COMPONENT(LongPressButton1);

void LongPressButton::Describe(ClassInfo& info) {
  Button::Describe(info);
  info.Field("my_longPressTime", &LongPressButton::my_longPressTime);
}

void LongPressButton::OnClickFunction() {
  if (cb1)
    cb1(param);
  else
    cb();
}

void LongPressButton::ResetData() {
  cb = nullptr;
  cb1 = nullptr;
  param = {};
}

void LongPressButton::CheckIsLongPress() {
  // The hold time must be exceeded, not just reached: a press at 5.0 with a time of 1 fires in the
  // first check after 6.0.
  if (!my_isStartPress || my_longPressTrigger || !HasHoldTimePassed()) return;
  // Both flags change before the callback runs, so a check made from inside it cannot fire again.
  my_longPressTrigger = true;
  my_isStartPress = false;
  OnClickFunction();
}

void LongPressButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  my_curPointDownTime = GameTime();
  my_isStartPress = true;
  my_longPressTrigger = false;
  tarPos = event.WorldPosition();
}

void LongPressButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  my_isStartPress = false;
  if (my_longPressTrigger) cb2();
}

void LongPressButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  // `my_longPressTrigger` is left alone, so a press that has fired still reports its release
  // outside the button.
  my_isStartPress = false;
}

// A hidden button misses the release, and would otherwise come back still held.
void LongPressButton::OnDeactivate() {
  Button::OnDeactivate();
  my_isStartPress = false;
}

void LongPressButton1::AddClick() {
  ResetData();
  onClick.Add(this, &LongPressButton1::Excute);
}

void LongPressButton1::SetSingleCkickAction(Callback<> callback) {
  // Clears `singClick` along with the rest, so the new callback is stored after it.
  AddClick();
  singClick = std::move(callback);
}

void LongPressButton1::LongPressAction() {
  if (!isUp && HasHoldTimePassed()) cb3();
}

void LongPressButton1::ResetData() {
  LongPressButton::ResetData();
  singClick = cb2 = cb3 = nullptr;
}

void LongPressButton1::OnPointerDown(const PointerEvent& event) {
  LongPressButton::OnPointerDown(event);
  isUp = false;
}

void LongPressButton1::OnPointerUp(const PointerEvent& event) {
  isUp = true;
  LongPressButton::OnPointerUp(event);
}

void LongPressButton1::OnFrame() {
  // The long press comes before the first repeated call.
  CheckIsLongPress();
  LongPressAction();
}

void LongPressButton1::OnDeactivate() {
  LongPressButton::OnDeactivate();
  isUp = true;
}

}  // namespace Tolvan
