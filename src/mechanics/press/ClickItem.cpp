/*
 * Moves the node to the pointer in the frame a press begins, and publishes the sound even when no
 * skeleton child was found.
 */
#include "mechanics/press/ClickItem.h"

#include "core/events/GameGlobalEventConfig.h"
#include "engine/input/Input.h"

namespace Tolvan {

REGISTER_COMPONENT(ClickItem);

void ClickItem::OnFrame() {
  const Input& input = Service<Input>();
  if (!input.PointerWentDown()) return;
  GetNode().SetPosition(input.PointerWorldPosition());
  if (skeletonView) {
    skeletonView->GetNode().SetActive(true);
    skeletonView->Play("animation");
  }
  Publish(EventId_PlayAudio, "click1");
}

}  // namespace Tolvan
