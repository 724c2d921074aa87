/*
 * Gives popups their shared way to close, wire buttons and run work that must outlive them. The
 * host calls InitPage before InitView and sets the close listener after both.
 */
#include "ui/popups/PopupItem.h"

#include <utility>

#include "bridge/ads/AdManager.h"
#include "core/flow/GameManager.h"
#include "core/timers/TimerManager.h"
#include "engine/animation/Tween.h"
#include "ui/framework/AButton.h"
#include "ui/popups/UIPopupPage.h"

namespace Tolvan {

// The listener is taken out before it runs, so a second call, even one from inside the first, no
// longer reaches the host.
void PopupItem::Close() { std::exchange(cb, nullptr)(); }

void PopupItem::OnClose() { Publish(EventId_ColsePopup); }

void PopupItem::InitPage(UIPopupPage& host) { page = host; }

AButton& PopupItem::Wire(std::string_view path, Callback<> onClick) {
  AButton& button = Require<AButton>(path);
  button.SetClickCallback(std::move(onClick));
  return button;
}

void PopupItem::PopIn(const Component& button, float delay) {
  button.GetNode().scale = Vec2(0);
  Tweens::Scale(button.GetNode(), 1.f, 0.3f).Ease(Ease::OutBack).Delay(delay);
}

void PopupItem::ShowRewardAd(std::function<void(bool)> grant) {
  // The callback is bound to the game manager and holds only a Ref to the popup, which it tests
  // before it asks the page.
  const auto onWatched = [self = Ref<PopupItem>(this), grant = std::move(grant)] {
    grant(self && !self->page->IsLeaving());
  };
  AdManager::instance().ShowRewardAd(0, {GameManager::Instance(), onWatched});
}

void PopupItem::FollowUp(float delay, std::function<void()> step) {
  if (GameManager* game = GameManager::Instance())
    TimerManager::instance().Register(delay, game->Id(), Callback<>(game, std::move(step)));
}

}  // namespace Tolvan
