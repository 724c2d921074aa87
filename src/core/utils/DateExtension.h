#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Clock.h"

// Time stamps, which are milliseconds since 1970, and their texts.
namespace Tolvan::DateExtension {

inline constexpr int oneMinuteS = 60;
inline constexpr int oneHourS = 3600;
inline constexpr int oneDayS = 86400;

// Now, in UTC.
int64_t TimeStamp();
// Counted from 1970 on the local clock.
Engine::LocalTime DateTime(int64_t timeStamp);

std::string StampToYMD(int64_t stamp);
std::string StampToYMDHMS(int64_t stamp);
std::string StampToYMDcn(int64_t stamp);
std::string StampToYMDHMScn(int64_t stamp);
// Short for index 0, full for 1, and empty for any other.
std::string GetTimeStrType(int64_t time, int index);

// Zeros in front, up to that length.
std::string Pad(int num, int len);
// "1天01时00秒": days, hours and minutes are left out where they are 0.
std::string SecoundToDHMS(int second);

}  // namespace Tolvan::DateExtension
