/*
 * Turns millisecond stamps into date texts and counts of seconds into durations. The stamp
 * formatters go through DateTime, which takes the count as it stands and applies no time-zone
 * shift.
 */
#include "core/utils/DateExtension.h"

#include "core/Prelude.h"

namespace Tolvan::DateExtension {

int64_t TimeStamp() { return Service<Clock>().UtcNow().time_since_epoch().count(); }

LocalTime DateTime(int64_t timeStamp) { return LocalTime(std::chrono::milliseconds(timeStamp)); }

std::string StampToYMD(int64_t stamp) { return FormatTime(DateTime(stamp), "yyyy/MM/dd"); }

std::string StampToYMDHMS(int64_t stamp) { return FormatTime(DateTime(stamp), "yyyy/MM/dd HH:mm:ss"); }

std::string StampToYMDcn(int64_t stamp) { return FormatTime(DateTime(stamp), "yyyy年MM月dd日"); }

std::string StampToYMDHMScn(int64_t stamp) { return FormatTime(DateTime(stamp), "yyyy年MM月dd日 HH时mm分ss秒"); }

std::string GetTimeStrType(int64_t time, int index) {
  if (index == 0) return FormatTime(DateTime(time), "MM/dd HH:mm");
  return index == 1 ? StampToYMDHMS(time) : "";
}

// Pad(5, 2) gives "05", and Pad(123, 2) stays "123". The minimum of 1 keeps a negative width from
// fmt, which would throw.
std::string Pad(int num, int len) { return fmt::format("{:0>{}}", num, std::max(len, 1)); }

// Each remainder strips the larger units: 3725 gives "01时02分05秒". Seconds are written even at 0.
std::string SecoundToDHMS(int second) {
  std::string text;
  if (const int days = second / oneDayS) text += fmt::format("{0}天", days);
  if (const int hours = second % oneDayS / oneHourS) text += Pad(hours, 2) + "时";
  if (const int minutes = second % oneHourS / oneMinuteS) text += Pad(minutes, 2) + "分";
  return text + Pad(second % oneMinuteS, 2) + "秒";
}

}  // namespace Tolvan::DateExtension
