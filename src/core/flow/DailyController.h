#pragma once

#include "core/flow/IController.h"

namespace Tolvan {

// Rolls the sign-in calendar over to a new day, at launch only.
class DailyController final : public IController {
 public:
  void Init() override;
  ControllerType GetControllerType() const override { return ControllerType::DailySigin; }
  // Today's reward has been collected.
  bool isSigined() const;
};

}  // namespace Tolvan
