/*
 * Gives the time in UTC and as a wall-clock reading, and converts such readings to and from text.
 */
#include "engine/platform/Clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <utility>

namespace Engine {

using namespace std::chrono;

UtcTime Clock::UtcNow() const {
  return fixed_ ? UtcTime(fixed_->time_since_epoch()) : floor<milliseconds>(system_clock::now());
}

LocalTime Clock::Now() const {
  if (fixed_) return *fixed_;
  const UtcTime now = UtcNow();
  const std::time_t stamp = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&stamp, &local);
  // tm_gmtoff is seconds east of UTC at that moment, daylight saving included: with 3600, 12:00
  // UTC reads 13:00.
  return LocalTime(now.time_since_epoch() + seconds(local.tm_gmtoff));
}

std::string FormatTime(LocalTime time, std::string_view pattern) {
  const year_month_day date(floor<days>(time));
  const hh_mm_ss clock(time - floor<days>(time));
  const std::pair<std::string_view, int64_t> fields[] = {
      {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
      {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
      {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()}};
  // What is filled in has no letters and so never matches a field name, which lets the inner loop
  // end; case alone tells MM from mm.
  std::string text(pattern);
  for (const auto& [name, value] : fields)
    for (size_t at; (at = text.find(name)) != std::string::npos;)
      text.replace(at, name.size(), fmt::format("{:0{}}", value, name.size()));
  return text;
}

std::optional<LocalTime> ParseTime(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  constexpr size_t kDateLength = 10;
  std::string full(text);
  // A bare date means midnight: "2024/03/05" ends up as "2024-03-05 00:00:00" once the slashes are
  // replaced.
  if (full.size() == kDateLength) full += kShape.substr(kDateLength);
  std::ranges::replace(full, '/', '-');
  const auto fits = [](char c, char shape) { return shape == '0' ? c >= '0' && c <= '9' : c == shape; };
  if (!std::ranges::equal(full, kShape, fits)) return std::nullopt;

  // stoi stops at the first character that is not a digit, so number(5) gives 3 for that date. The
  // shape check has made sure that digits stand at each offset used.
  const auto number = [&](size_t at) { return std::stoi(full.substr(at)); };
  const year_month_day date = year(number(0)) / number(5) / number(8);
  // ok() turns down days such as 30 February.
  if (!date.ok() || number(11) > 23 || number(14) > 59 || number(17) > 59) return std::nullopt;
  return local_days(date) + hours(number(11)) + minutes(number(14)) + seconds(number(17));
}

}  // namespace Engine
