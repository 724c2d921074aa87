/*
 * Passes changes of a toggle's state to one callback, with an optional sound, while a separate
 * listener keeps the graphics in step with the state.
 */
#include "ui/framework/AToggle.h"

#include <utility>

#include "core/audio/AudioManager.h"

namespace Tolvan {

REGISTER_COMPONENT(AToggle);
REGISTER_COMPONENT(WToggle);

void AToggle::Describe(ClassInfo& info) {
  Toggle::Describe(info);
  info.Field("Sound", &AToggle::Sound, {"Empty", "Open", "Close"});
  info.Field("HideGraphic", &AToggle::HideGraphic);
  info.Field("RepeatClick", &AToggle::RepeatClick);
}

void AToggle::OnCreate() {
  Toggle::OnCreate();
  // The looks follow the state from the start, whether or not a callback is ever set.
  onValueChanged.Add(this, [this] { ShowGraphics(IsOn()); });
  ShowGraphics(IsOn());
}

void AToggle::ShowGraphics(bool on) {
  if (HideGraphic && graphic) graphic->SetActive(on);
}

void AToggle::TouchCallback() {
  playSound = false;
  // A toggle that is already on has no change to report, so the handler is called directly; it
  // still returns early if oldIsOn is true and RepeatClick is off.
  IsOn() ? OnValueChanged() : SetOn(true);
  playSound = true;
}

void AToggle::resetData() {
  cb = nullptr;
  onValueChanged.Remove({this, &AToggle::OnValueChanged});
}

void AToggle::Rewire() {
  onValueChanged.Remove({this, &AToggle::OnValueChanged});
  onValueChanged.Add(this, &AToggle::OnValueChanged);
}

void AToggle::OnValueChanged() {
  // oldIsOn starts false, so the first call on a toggle that is already on counts as a change. The
  // exchange stores the state even when the callback is skipped.
  if (std::exchange(oldIsOn, IsOn()) == IsOn() && !RepeatClick) return;
  if (Sound != ButtonSound::Empty && playSound) AudioManager::instance().PlayAudio("Sound/Button");
  cb();
}

void WToggle::Describe(ClassInfo& info) {
  AToggle::Describe(info);
  info.Field("graphic2", &WToggle::graphic2);
}

void WToggle::ShowGraphics(bool on) {
  AToggle::ShowGraphics(on);
  if (graphic2) graphic2->SetActive(!on);
}

}  // namespace Tolvan
