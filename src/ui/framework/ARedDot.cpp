/*
 * Keeps a badge registered with RedDotManager under its current id and lets the manager's state
 * for that id switch its node.
 */
#include "ui/framework/ARedDot.h"

#include "ui/framework/RedDotManager.h"

namespace Tolvan {

REGISTER_COMPONENT(ARedDot);

void ARedDot::Describe(ClassInfo& info) {
  Component::Describe(info);
  info.Field("DotId", &ARedDot::DotId);
}

void ARedDot::SetRedDotId(int value) {
  // Must run before DotId changes, or the badge would be looked up under the wrong id.
  RedDotManager::instance().UnRegisterRedDot(DotId, *this);
  DotId = value;
  RedDotManager::instance().RegisterRedDot(DotId, *this);
}

void ARedDot::RefreshActive() { GetNode().SetActive(RedDotManager::instance().IsActive(DotId)); }

void ARedDot::OnDestroy() {
  if (auto* manager = RedDotManager::Existing()) manager->UnRegisterRedDot(DotId, *this);
}

}  // namespace Tolvan
