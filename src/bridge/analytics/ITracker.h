/*
 * Sets the contract for an analytics destination: both CallEvent forms must be implemented, while
 * Init and the app start and pause hooks do nothing unless overridden.
 */
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace Tolvan {

struct TrackProperty {
  std::string key;
  std::variant<int, std::string> value;
};
using TrackProperties = std::vector<TrackProperty>;

// Somewhere that analytics events go.
class ITracker {
 public:
  virtual ~ITracker() = default;

  virtual void Init() {}
  virtual void CallEvent(const std::string& eventName) = 0;
  virtual void CallEvent(const std::string& eventName, const TrackProperties& properties) = 0;
  virtual void OnAppStart() {}
  virtual void OnAppPause() {}
};

}  // namespace Tolvan
