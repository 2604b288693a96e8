#pragma once

#include <cstdint>

#include "core/DateTime.h"
#include "engine/base/Singleton.h"

namespace qb {

// The game clock, behind every time stamp and cool-down. It reads the wall clock once and then
// counts real time, so setting the device's clock during a run gains the player nothing. Before
// Init it counts from the year 1.
class TimeHelper : public Singleton<TimeHelper> {
 public:
  static void Init();

  static DateTime GetCurrentDateTime();
  // In ticks, or else in whole seconds.
  static std::int64_t GetCurrentTime(bool isTicks = true);

  // Sets the wait of IsNextDay to the time from Init to the following midnight.
  static void SetNextDayTime();
  // True once for every midnight that has passed.
  static bool IsNextDay();

 private:
  double SecondsSinceInit() const;

  DateTime standardTime;
  double _realTimeAtInit = 0;
  double timeTillNextDay = 0;
  double pastDayTime = 0;
};

}  // namespace qb
