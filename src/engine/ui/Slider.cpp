/*
 * Keeps a value from 0 to 1, sets it from the finger's place on the track and shows it through
 * whichever of the three parts exist.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"

namespace Engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(ClassInfo& info) {
  Component::Describe(info);
  // Written directly, without an event; OnCreate then shows it.
  info.Field("value", &Slider::value_);
  info.Field("interactable", &Slider::interactable);
  info.Field("direction", &Slider::direction, {"LeftToRight", "BottomToTop"});
  info.Field("fill", &Slider::fill);
  info.Field("filledImage", &Slider::filledImage);
  info.Field("handle", &Slider::handle);
}

void Slider::SetValue(float value) {
  // Written so that NaN becomes 0 too.
  value = value > 0 ? std::min(value, 1.f) : 0;
  // An unchanged value raises no event, so a listener may set the same value again without a loop.
  if (std::exchange(value_, value) == value) return;
  Show();
  onValueChanged(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Node& track = handle ? *handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  // A press 50 along a track of 200 gives 0.25. A track without length is skipped, as it would
  // divide by zero.
  if (rect.Size()[Axis()] > 0) SetValue((event.PositionIn(track) - rect.min)[Axis()] / rect.Size()[Axis()]);
}

void Slider::Show() {
  if (filledImage) filledImage->fillAmount = value_;
  if (fill) {
    fill->anchorMin[Axis()] = 0;
    fill->anchorMax[Axis()] = value_;
  }
  if (handle) handle->anchorMin[Axis()] = handle->anchorMax[Axis()] = value_;
}

}  // namespace Engine
