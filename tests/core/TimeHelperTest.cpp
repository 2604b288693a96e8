/*
 * Drives the game clock with a clock moved by hand and checks that it starts from the local time,
 * then follows elapsed time and reports each midnight, and that dates stay in range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/TimeHelper.h"

namespace qb {
namespace {

TEST(TimeHelper, EqualsTheWallClockAtInitAndThenCountsRealTimeExactly) {
  struct SettableClock : ManualClock {
    using ManualClock::ManualClock;
    std::int64_t LocalTicks() const override { return ManualClock::LocalTicks() + tampering; }
    std::int64_t tampering = 0;
  } clock(DateTime(2026, 3, 2).Ticks());
  TimeHelper time;
  clock.Advance(8);
  TimeHelper::Init();
  EXPECT_EQ(TimeHelper::GetCurrentTime(), clock.LocalTicks());

  clock.Advance(400 * 86400 + 0.001);
  const std::int64_t honestTicks = clock.LocalTicks();
  // Puts the local clock a day ahead without letting time pass; the game clock must not follow.
  clock.tampering = kTicksPerDay;
  EXPECT_EQ(TimeHelper::GetCurrentTime(), honestTicks);
  EXPECT_EQ(TimeHelper::GetCurrentTime(false), honestTicks / 10'000'000);
}

TEST(TimeHelper, TellsOfEachMidnightOnce) {
  ManualClock clock(DateTime(2026, 3, 2).AddSeconds(-100).Ticks());
  TimeHelper time;
  clock.Advance(40);
  TimeHelper::Init();
  // Init comes 60 s before midnight, so the first day ends after 60 s and the next after 86400
  // more.
  for (const double wait : {60, 86400}) {
    clock.Advance(wait - 1);
    EXPECT_FALSE(TimeHelper::IsNextDay());
    clock.Advance(1);
    EXPECT_TRUE(TimeHelper::IsNextDay());
    // The call before has used up the midnight.
    EXPECT_FALSE(TimeHelper::IsNextDay());
  }
}

TEST(DateTime, KnowsTheCalendarAndSurvivesAnyTicks) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  const DateTime leapDay = DateTime(2028, 3, 1).AddSeconds(-1);
  EXPECT_EQ(std::tuple(leapDay.Year(), leapDay.Month(), leapDay.Day(), leapDay.Hour()),
            std::tuple(2028, 2, 29, 23));
  EXPECT_EQ(leapDay.Date(), DateTime(2028, 2, 29));
  // Ticks beyond the calendar are held at its ends, the years 9999 and 1, instead of overflowing.
  EXPECT_EQ(DateTime(std::numeric_limits<std::int64_t>::max()).AddSeconds(1e30).Year(), 9999);
  EXPECT_EQ(DateTime(-5).AddDays(-7).Year(), 1);
}

}  // namespace
}  // namespace qb
