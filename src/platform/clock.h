#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace fb {

using DateTime = std::chrono::sys_seconds;
/// A day of the player's calendar.
using Date = std::chrono::local_days;

/// The date and time of day. The game's own time is the scene's.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual DateTime Now() const { return floor<std::chrono::seconds>(std::chrono::system_clock::now()); }
  Date Today() const;
};

/// The moment when the player's clock shows that time on that day.
DateTime AtLocalTime(Date date, int hour, int minute);

/// "2030-05-17T18:30:00Z"
std::string FormatUtc(DateTime time);
std::optional<DateTime> ParseUtc(const std::string& text);

/// Its midnight with the local offset: "2030-05-17T00:00:00.0000000+02:00".
std::string FormatDate(Date date);
/// Reads the day as written, whatever the time and offset after it.
std::optional<Date> ParseDate(const std::string& text);

}  // namespace fb
