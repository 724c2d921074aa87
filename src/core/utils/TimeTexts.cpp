/*
 * Answers questions about dates by parsing texts into local times, reckoning with those and
 * formatting the result. Parsed is where a bad text is logged and becomes nullopt. The clock is
 * read anew on each call, so two calls in a row may fall on either side of midnight.
 */
#include "core/utils/TimeTexts.h"

#include "core/Prelude.h"
#include "core/utils/DateExtension.h"

namespace Tolvan {
namespace {

using std::chrono::days;
using std::chrono::seconds;

constexpr std::string_view kDayPattern = "yyyy-MM-dd";

LocalTime Now() { return Service<Clock>().Now(); }

std::optional<LocalTime> Parsed(std::string_view text) {
  const auto time = ParseTime(text);
  if (!time) Log::Error("\"{}\" is no date", text);
  return time;
}

// Negative when the end comes first; part seconds are cut off towards zero. A missing time gives
// 0, just like two equal times.
int64_t SecondsBetween(std::optional<LocalTime> start, std::optional<LocalTime> end) {
  return start && end ? duration_cast<seconds>(*end - *start).count() : 0;
}

}  // namespace

std::string Utils::GetSystemDay() { return FormatTime(Now(), kDayPattern); }

std::string Utils::GetSystemTime() { return FormatTime(Now()); }

std::string Utils::GetFloorHour() { return FormatTime(Now(), "yyyy-MM-dd HH:00:00"); }

std::string Utils::SystimeToDay(std::string_view time) {
  const auto parsed = Parsed(time);
  return parsed ? FormatTime(*parsed, kDayPattern) : "";
}

std::string Utils::TimeAddSeconds(int seconds, std::string_view time) {
  const auto parsed = Parsed(time);
  return parsed ? FormatTime(*parsed + std::chrono::seconds(seconds)) : "";
}

// Compares texts, not times. That works because the fields run from year to second with leading
// zeros, so `end` must have the same form as GetSystemTime.
int Utils::TimeCompare(std::string_view end) { return end.compare(GetSystemTime()); }

int Utils::DateDiff(LocalTime start, LocalTime end) {
  // Both are cut to midnight before subtracting, so 23:59 to 00:01 on the next day counts as 1.
  return static_cast<int>((floor<days>(end) - floor<days>(start)).count());
}

int Utils::DateDiff(std::string_view startDay, std::string_view endDay) {
  const auto start = Parsed(startDay), end = Parsed(endDay);
  return start && end ? DateDiff(*start, *end) : 0;
}

double Utils::DateDiffToSeconds(std::string_view startDay, std::string_view endDay) {
  return static_cast<double>(DateDiff(startDay, endDay)) * DateExtension::oneDayS;
}

int Utils::GetTimeSpan(const std::optional<std::string>& end) {
  // No end at all gives 0 without a log entry, unlike a bad text.
  return end ? static_cast<int>(SecondsBetween(Now(), Parsed(*end))) : 0;
}

int Utils::GetTimeSpan(std::string_view start, std::string_view end) {
  return static_cast<int>(SecondsBetween(Parsed(start), Parsed(end)));
}

int64_t Utils::GetTimeStamp(std::string_view time) { return SecondsBetween(LocalTime{}, Parsed(time)); }

std::string Utils::SecondToHour(int second) {
  // 90061 seconds are 25 hours and 1501 minutes, of which 1 is left over, and 1 second.
  return fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60);
}

std::string Utils::SecondToMin(float second) {
  // Cuts the fraction off, so 59.9 shows as "00:59".
  const int whole = static_cast<int>(second);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace Tolvan
