#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

// Dates and countdowns by the device's local clock. A text that is no date is logged and gives 0 or the empty text.
namespace Tolvan::Utils {

// "yyyy-MM-dd", and "yyyy-MM-dd HH:mm:ss".
std::string GetSystemDay();
std::string GetSystemTime();
std::string GetFloorHour();
std::string SystimeToDay(std::string_view time);
std::string TimeAddSeconds(int seconds, std::string_view time);
// Negative when `end` has passed, positive while it lies ahead.
int TimeCompare(std::string_view end);

// In calendar days, whatever the times of day.
int DateDiff(Engine::LocalTime start, Engine::LocalTime end);
int DateDiff(std::string_view startDay, std::string_view endDay);
double DateDiffToSeconds(std::string_view startDay, std::string_view endDay);

// In seconds: from now, from `start`, and from 1970.
int GetTimeSpan(const std::optional<std::string>& end);
int GetTimeSpan(std::string_view start, std::string_view end);
int64_t GetTimeStamp(std::string_view time);

// "25:01:01" and "62:05": the first number never wraps.
std::string SecondToHour(int second);
std::string SecondToMin(float second);

}  // namespace Tolvan::Utils
