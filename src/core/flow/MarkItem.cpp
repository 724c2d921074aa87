/*
 * Brings a mark back to full size and opacity before its clip plays, since a pop or fade can leave
 * either at 0.
 */
#include "core/flow/MarkItem.h"

#include "engine/animation/ClipAnimation.h"

namespace Tolvan {

void MarkItem::Appear() {
  GetNode().scale = Vec2(1);
  GetNode().opacity = 1;
  GetNode().SetActive(true);
  if (auto* clip = Find<ClipAnimation>()) clip->Play();
}

void MarkItem::CallBackAfter(float seconds, Callback<> callback) {
  cb = std::move(callback);
  CallLater(&MarkItem::WaitForAni, seconds);
}

}  // namespace Tolvan
