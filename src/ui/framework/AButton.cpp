#include "ui/framework/AButton.h"

#include "core/events/PubSubManager.h"

namespace Tolvan {

REGISTER_COMPONENT(AButton);

void AButton::Describe(ClassInfo& info) {
  Button::Describe(info);
  info.Field("Sound", &AButton::Sound, {"Empty", "Open", "Close"});
}

void AButton::ResetData() {
  cb = nullptr;
  onClick.Remove({this, &AButton::TouchCallback});
}

void AButton::Rewire() {
  onClick.Remove({this, &AButton::TouchCallback});
  onClick.Add(this, &AButton::TouchCallback);
}

void AButton::OnPointerUp(const PointerEvent& event) {
  // Scrolling a list of buttons, or losing the finger to an input block, is not letting go of a button.
  const bool scrolled = event.dragging && event.dragged != &GetNode();
  if (Sound != ButtonSound::Empty && !event.cancelled && !scrolled) Publish(EventId_PlayAudio, "click2");
}

}  // namespace Tolvan
