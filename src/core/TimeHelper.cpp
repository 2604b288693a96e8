/*
 * Derives the current time from one reading of the wall clock plus the real seconds since Init.
 * IsNextDay measures the same seconds: pastDayTime sums the waits already reported, and
 * timeTillNextDay is the one still running.
 */
#include "core/TimeHelper.h"

#include <cmath>

#include "core/GameConfig.h"

namespace qb {

void TimeHelper::Init() {
  TimeHelper& self = *Instance();
  self.standardTime = DateTime(Clock::Instance()->LocalTicks());
  self._realTimeAtInit = Clock::Instance()->RealTime();
  self.pastDayTime = 0;
  SetNextDayTime();
}

DateTime TimeHelper::GetCurrentDateTime() {
  const TimeHelper& self = *Instance();
  return self.standardTime.AddSeconds(self.SecondsSinceInit());
}

std::int64_t TimeHelper::GetCurrentTime(bool isTicks) {
  const std::int64_t ticks = GetCurrentDateTime().Ticks();
  return isTicks ? ticks : ticks / kTicksPerSecond;
}

void TimeHelper::SetNextDayTime() {
  TimeHelper& self = *Instance();
  const DateTime midnight = self.standardTime.Date().AddDays(1);
  self.timeTillNextDay = std::trunc(midnight.SecondsSince(self.standardTime));
}

bool TimeHelper::IsNextDay() {
  TimeHelper& self = *Instance();
  if (self.SecondsSinceInit() - self.pastDayTime < self.timeTillNextDay) return false;
  // After Init at 22:00 the first wait is 7200 seconds. Adding the wait, not the current time,
  // keeps a late call from shifting later midnights.
  self.pastDayTime += self.timeTillNextDay;
  self.timeTillNextDay = GameConfig::DailySeconds;
  return true;
}

double TimeHelper::SecondsSinceInit() const {
  return Clock::Instance()->RealTime() - _realTimeAtInit;
}

}  // namespace qb
