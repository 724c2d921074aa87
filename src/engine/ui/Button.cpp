#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/base/Space.h"
#include "engine/input/EventSystem.h"

namespace Engine {
namespace {

constexpr int kSquashFrames = 4;
constexpr float kDeepestShare = 0.08f;
// A wide button loses no more canvas units than a small one.
constexpr float kDeepestUnits = 18;

}  // namespace

REGISTER_COMPONENT(Button);

void Button::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("onClick", &Button::onClick);
  info.Field("interactable", &Button::interactable);
  info.Field("transition", &Button::transition, {"None", "Squash"});
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable || transition == Transition::None || IsBackdropSize(GetNode().Size())) return;
  StopRoutine(squash_);
  squash_ = RunRoutine(Squash());
}

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick();
}

void Button::OnDeactivate() {
  StopRoutine(squash_);
  GetNode().drawScale = 1;
}

// Goes all the way down even for the quickest tap, and stays there for as long as lifting the finger would click.
Routine Button::Squash() {
  Node& node = GetNode();
  const float depth = std::min(kDeepestShare, kDeepestUnits / std::max({node.Size().x, node.Size().y, 1.f}));
  for (int frame = 1; frame <= kSquashFrames; ++frame) {
    node.drawScale = 1 - depth * frame / kSquashFrames;
    co_await NextFrame();
  }
  while (!EventSystem::IsBlocked() && EventSystem::Current()->IsAboutToClick(node)) co_await NextFrame();
  for (int frame = kSquashFrames - 1; frame >= 0; --frame) {
    node.drawScale = 1 - depth * frame / kSquashFrames;
    co_await NextFrame();
  }
}

}  // namespace Engine
