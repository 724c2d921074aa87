/*
 * Shows the tick, queues the callback and plays the pass sound in one call.
 */
#include "core/flow/RightItem.h"

#include "core/Utils.h"
#include "core/audio/AudioConfig.h"

namespace Tolvan {

REGISTER_COMPONENT(RightItem);

void RightItem::OnShow(Callback<> callback) {
  Appear();
  CallBackAfter(0.5f, std::move(callback));
  Utils::PlayAudio(AudioConfig::Pass);
}

}  // namespace Tolvan
