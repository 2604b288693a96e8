/*
 * Converts between ticks counted from the start of the year 1 and calendar dates, through the day
 * counts of std::chrono. Every constructor that takes a value ends in the one that clamps ticks,
 * so results of arithmetic stay in range too.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace qb {
namespace {

constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;
constexpr std::int64_t kUnixEpochDay = kUnixEpochTicks / kTicksPerDay;

std::chrono::year_month_day CalendarDate(std::int64_t ticks) {
  return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kUnixEpochDay));
}

std::int64_t MidnightTicks(int year, int month, int day) {
  const std::chrono::sys_days date = std::chrono::year(year) / month / day;
  // Chrono counts days from 1970, so the epoch's own day number is added: 2 January 1970 is 1 +
  // kUnixEpochDay.
  return (date.time_since_epoch().count() + kUnixEpochDay) * kTicksPerDay;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : _ticks(std::clamp<std::int64_t>(ticks, 0, kLastTick)) {}

DateTime::DateTime(int year, int month, int day) : DateTime(MidnightTicks(year, month, day)) {}

int DateTime::Year() const { return static_cast<int>(CalendarDate(_ticks).year()); }

int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(_ticks).month()); }

int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(_ticks).day()); }

int DateTime::Hour() const {
  return static_cast<int>(_ticks % kTicksPerDay / (3600 * kTicksPerSecond));
}

DateTime DateTime::AddSeconds(double seconds) const {
  // Clamped before rounding, because llround has no defined result for a value that does not fit.
  const double limit = static_cast<double>(kLastTick);
  return DateTime(_ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -limit, limit)));
}

double DateTime::SecondsSince(DateTime other) const {
  // Subtracting whole ticks first keeps small differences between large values exact.
  return static_cast<double>(_ticks - other._ticks) / kTicksPerSecond;
}

}  // namespace qb
