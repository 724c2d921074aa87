/*
 * Blocks and restores input by disabling and enabling the event system when the screen events
 * arrive. Listening starts on the first frame and ends on destruction.
 */
#include "ui/framework/UIRoot.h"

#include "core/events/PubSubManager.h"
#include "core/flow/GameManager.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Canvas.h"

namespace Tolvan {

REGISTER_COMPONENT(UIRoot);

Canvas& UIRoot::MainCanvas() const { return Require<Canvas>(); }

Camera* UIRoot::UICamera() const { return GameManager::Instance() ? GameManager::Instance()->UICamera() : nullptr; }

void UIRoot::OnFirstFrame() {
  RegsiterPubSub();
  // Looked up once, after subscribing; while the reference is empty, both handlers leave input as
  // it is.
  eventSystem = Find<EventSystem>("EventSystem");
}

void UIRoot::RegsiterPubSub() {
  Subscribe(EventId_ScreenBlock, this, &UIRoot::OnRequestScreenBlock);
  Subscribe(EventId_ScreenUnblock, this, &UIRoot::OnRequestScreenUnblock);
}

void UIRoot::UnRegsiterPubSub() { Unsubscribe(*this); }

void UIRoot::OnRequestScreenBlock() {
  if (eventSystem) eventSystem->SetEnabled(false);
}

void UIRoot::OnRequestScreenUnblock() {
  if (eventSystem) eventSystem->SetEnabled(true);
}

}  // namespace Tolvan
