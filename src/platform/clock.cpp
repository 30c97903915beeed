/*
 * Converts between moments, held as UTC seconds, and days of the local calendar, and writes and
 * reads both as text. Moments are written in UTC; days carry the local offset of their own
 * midnight, yet are read back by their date alone.
 */
#include "platform/clock.h"

#include <ctime>

#include <fmt/chrono.h>

namespace fb {
namespace {

using namespace std::chrono;

std::tm LocalFields(DateTime time) { return fmt::localtime(system_clock::to_time_t(time)); }

Date DateOf(const std::tm& fields) {
  // tm counts years from 1900 and months from 0: 130, 4 and 17 make 2030-05-17.
  return Date(year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday);
}

}  // namespace

Date Clock::Today() const { return DateOf(LocalFields(Now())); }

DateTime AtLocalTime(Date date, int hour, int minute) {
  // gmtime only splits the day into its fields here; mktime then reads them as local time.
  std::tm fields = fmt::gmtime(seconds(date.time_since_epoch()).count());
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_isdst = -1;  // whichever holds on that day
  return DateTime(seconds(std::mktime(&fields)));
}

std::string FormatUtc(DateTime time) {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(time.time_since_epoch().count()));
}

std::optional<DateTime> ParseUtc(const std::string& text) {
  std::tm fields{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  // Text left over after the Z is refused too.
  if (!rest || *rest) return std::nullopt;
  return DateTime(seconds(timegm(&fields)));
}

std::string FormatDate(Date date) {
  const std::tm fields = LocalFields(AtLocalTime(date, 0, 0));
  // In minutes: -12600 seconds give -210, written as -03:30.
  const long offset = fields.tm_gmtoff / 60;
  return fmt::format("{:%Y-%m-%d}T00:00:00.0000000{}{:02}:{:02}", fields, offset < 0 ? '-' : '+',
                     std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<Date> ParseDate(const std::string& text) {
  std::tm fields{};
  if (!strptime(text.c_str(), "%Y-%m-%dT", &fields)) return std::nullopt;
  return DateOf(fields);
}

}  // namespace fb
