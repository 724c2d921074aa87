/*
 * Stores a record at once or queues it.
 */
#include "core/save/BaseData.h"

#include "core/save/PrefsDataService.h"

namespace Tolvan {

void BaseData::SaveData() { PrefsDataService::UpdateData(*this); }

void BaseData::AutoSave() {
  // Must run before modify is set, as it queues only records that are not modified yet.
  PrefsDataService::AutoUpdateData(*this);
  modify = true;
}

}  // namespace Tolvan
