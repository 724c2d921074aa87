/*
 * Passes analytics events to each tracker in one shared list, which GameTrackEventFactory fills.
 * The level variants add the level's number and end in the same TrackEvent, so all events go
 * through CallTrackers and stop once the world is ending.
 */
#include "bridge/analytics/GameTrackEvent.h"

#include "bridge/analytics/PelrinSDKTracker.h"
#include "core/flow/GameManager.h"

namespace Tolvan {
namespace {

using Trackers = std::vector<std::unique_ptr<ITracker>>;

// What is reported during shutdown is dropped, since the native layer may be gone by then.
template <class... Properties>
void CallTrackers(const std::string& eventName, const Properties&... properties) {
  if (World::Current().IsEnding()) return;
  for (const auto& tracker : GameTrackEvent::trackers()) tracker->CallEvent(eventName, properties...);
}

}  // namespace

Trackers& GameTrackEvent::trackers() { return Service<Trackers>(); }

void GameTrackEvent::TrackEvent(const std::string& eventName) { CallTrackers(eventName); }

void GameTrackEvent::TrackEvent(const std::string& eventName, const TrackProperties& properties) {
  CallTrackers(eventName, properties);
}

void GameTrackEvent::TrackLevelEvent(const std::string& eventName) {
  // Tested here as well, because CurrentLevel would be called before CallTrackers makes its own
  // check.
  if (!World::Current().IsEnding()) TrackLevelEvent(eventName, GameManager::CurrentLevel());
}

void GameTrackEvent::TrackLevelEvent(const std::string& eventName, const LevelData* level) {
  // Covers both a null level and a level without a configuration row. The index counts from 0 and
  // the report from 1, so index 6 is sent as "007".
  if (const auto* row = level ? level->Cfg() : nullptr)
    TrackEvent(eventName, {{"level", GameTrackEventConfig::GetLevelID(row->cfgIndex + 1)}});
  else
    Log::Warning("\"{}\" is not tracked: there is no level", eventName);
}

// Each call adds one more tracker, so a second call would report every later event twice.
void GameTrackEventFactory::Create() { GameTrackEvent::trackers().push_back(std::make_unique<PelrinSDKTracker>()); }

}  // namespace Tolvan
