#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bridge/analytics/GameTrackEventConfig.h"
#include "bridge/analytics/ITracker.h"

namespace Tolvan {

class LevelData;

// The one entry for analytics: `TrackEvent(GameTrackEventConfig::unlock_all, {{"num", count}})`. Every tracker hears
// every event, in the order of the list; an event sent before there is a tracker is dropped.
class GameTrackEvent {
 public:
  static std::vector<std::unique_ptr<ITracker>>& trackers();

  static void TrackEvent(const std::string& eventName);
  static void TrackEvent(const std::string& eventName, const TrackProperties& properties);
  // With the "level" property of the level being played, or of the one given. Without a level it is logged instead.
  static void TrackLevelEvent(const std::string& eventName);
  static void TrackLevelEvent(const std::string& eventName, const LevelData* level);
};

class GameTrackEventFactory {
 public:
  // Adds a tracker that reports to the native layer.
  static void Create();
};

}  // namespace Tolvan
