#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace Engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
// A reading of the wall clock. Every day has 24 hours in it, so floor<days> gives the calendar day.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The service that reads the device's clock; game time is the world's.
class Clock : public Object {
 public:
  UtcTime UtcNow() const;
  LocalTime Now() const;
  // Stops the clock at that reading, in a zone that equals UTC, for runs that must repeat.
  void Set(LocalTime time) { fixed_ = time; }

 private:
  std::optional<LocalTime> fixed_;
};

// Fills in yyyy, MM, dd, HH, mm and ss, zero-padded, and leaves the rest of the pattern as it is.
std::string FormatTime(LocalTime time, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");
// Reads "yyyy-MM-dd" or "yyyy/MM/dd", which " HH:mm:ss" may follow. Nothing for any other text or an impossible date.
std::optional<LocalTime> ParseTime(std::string_view text);

}  // namespace Engine
