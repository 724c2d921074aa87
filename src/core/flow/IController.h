#pragma once

#include "core/Prelude.h"

namespace Tolvan {

enum class ControllerType { Level, DailySigin };

// A model that the game manager makes at start-up, once the tables and the save records are loaded.
class IController : public Object {
 public:
  virtual void Init() = 0;
  virtual ControllerType GetControllerType() const = 0;
};

}  // namespace Tolvan
