#pragma once

#include <compare>
#include <cstdint>

#include "engine/platform/Clock.h"

namespace qb {

inline constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

// A moment of local time, from the year 1 to the year 9999. Ticks outside that range, which only a
// damaged save holds, count as its nearer end.
class DateTime {
 public:
  DateTime() = default;
  explicit DateTime(std::int64_t ticks);
  // The midnight at which that day begins.
  DateTime(int year, int month, int day);

  std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  // The midnight at which this day began.
  DateTime Date() const { return DateTime(_ticks - _ticks % kTicksPerDay); }

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return AddSeconds(days * 86'400.0); }
  // Negative when the other is later.
  double SecondsSince(DateTime other) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t _ticks = 0;
};

}  // namespace qb
