/*
 * Forwards events to PelrinSDK, turning a property list into JSON text first.
 */
#include "bridge/analytics/PelrinSDKTracker.h"

#include <nlohmann/json.hpp>

#include "bridge/native/PelrinSDK.h"

namespace Tolvan {

void PelrinSDKTracker::CallEvent(const std::string& eventName) { PelrinSDK::instance().TrackEvent1(eventName); }

void PelrinSDKTracker::CallEvent(const std::string& eventName, const TrackProperties& properties) {
  // Starting from an object makes an empty list dump as an empty object and not as null.
  Json json = Json::object();
  for (const TrackProperty& property : properties)
    std::visit([&](const auto& value) { json[property.key] = value; }, property.value);
  // Invalid UTF-8 is replaced here, where the default error handler would throw.
  PelrinSDK::instance().TrackEvent2(eventName, json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace Tolvan
