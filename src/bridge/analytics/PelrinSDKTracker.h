#pragma once

#include "bridge/analytics/ITracker.h"

namespace Tolvan {

// Hands events to the native layer, their properties as one compact JSON object.
class PelrinSDKTracker final : public ITracker {
 public:
  void CallEvent(const std::string& eventName) override;
  void CallEvent(const std::string& eventName, const TrackProperties& properties) override;
};

}  // namespace Tolvan
