#include "core/flow/DailyController.h"

#include "core/Utils.h"
#include "core/config/ConfigData.h"
#include "core/save/DataSaveManager.h"

namespace Tolvan {
namespace {

constexpr int kCalendarDays = 7;

}  // namespace

void DailyController::Init() {
  auto& record = Saved<DailySiginSaveData>();
  if (const std::string today = Utils::GetSystemDay(); record.siginTime != today) {
    record.siginTime = today;
    record.siginState = 0;
    // A full week starts over, and so does a damaged one, which would never offer a reward again.
    if (record.day < 1 || record.day > kCalendarDays) record.day = 1;
  }
  ConfigData::Step2({});
}

bool DailyController::isSigined() const { return Saved<DailySiginSaveData>().siginState != 0; }

}  // namespace Tolvan
