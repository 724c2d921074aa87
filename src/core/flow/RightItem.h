#pragma once

#include "core/flow/MarkItem.h"

namespace Tolvan {

// The tick of a solved level.
class RightItem final : public MarkItem {
 public:
  // With its sound; calls back after half a second.
  void OnShow(Callback<> callback);
  void OnShow() { Appear(); }
};

}  // namespace Tolvan
