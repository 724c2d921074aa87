/*
 * Tears a component down: DestroyView runs first, while its timers, subscriptions and cached
 * lookups are still in place.
 */
#include "core/AComponent.h"

#include "core/ComponentFindUtil.h"
#include "core/timers/TimerManager.h"

namespace Tolvan {

void AComponent::OnDestroy() {
  Guarded([this] { DestroyView(); });
  ComponentFindUtil::Destroy(GetNode());
  if (auto* timers = TimerManager::Existing()) timers->UnRegister(Id());
  Unsubscribe(*this);
}

}  // namespace Tolvan
