/*
 * Pauses the game, moves the clock and resumes, to check what an absence sets off: reminders, an
 * offer of income and a change of day. The clock is moved by Skip, so hours pass without being
 * played. Where a result depends on the hour, SkipToTimeOfDay first sets a known time of day.
 */
#include "core/TimeHelper.h"
#include "services/LocalPush.h"
#include "tests/support/FloorTest.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tracked is there so that the test can own the callback it registers with `this`.
struct AbsenceTest : FloorTest, Tracked {
  static constexpr int kHour = 3600;

  // The clock moves on to the next time that it shows so many seconds after midnight.
  void SkipToTimeOfDay(int seconds) {
    // The seconds are counted from tomorrow's midnight, even if that time is still to come today:
    // at 10:00, asking for 20:30 skips 34.5 hours. The skip is therefore always forward.
    const DateTime now = TimeHelper::GetCurrentDateTime();
    game->Skip(now.Date().AddDays(1).AddSeconds(seconds).SecondsSince(now));
  }

  // In how many minutes each is due.
  std::map<LocalPushType, int> Reminders() {
    std::map<LocalPushType, int> due;
    for (const auto& [id, reminder] : game->GetPlatform().notifications.Pending()) {
      // The ticks are rounded to the nearest minute, so a few frames between the pause and this
      // reading make no difference.
      const auto ticks = static_cast<double>(reminder.fireTicks - Clock::Instance()->LocalTicks());
      due[static_cast<LocalPushType>(id)] =
          static_cast<int>(std::lround(ticks / kTicksPerSecond / 60));
    }
    return due;
  }
};

TEST_F(AbsenceTest, APauseSetsTheRemindersOnceTheSaveIsLoadedAndAResumeCancelsThem) {
  game->Step();
  game->Pause();
  EXPECT_THAT(Reminders(), IsEmpty());
  game->Resume();
  FinishLoading(game);

  // 20.5 hours after midnight is 20:30. From there 21:00 is 30 minutes off, while 9:00, 12:00 and
  // 18:00 fall on the next day, after 750, 930 and 1290 minutes. The day's absence is counted from
  // the pause itself.
  SkipToTimeOfDay(20 * kHour + kHour / 2);
  game->Pause();
  using enum LocalPushType;
  const std::map<LocalPushType, int> expected{{OfflineDay, 24 * 60},
                                              {LocalTime9, 12 * 60 + 30},
                                              {LocalTime12, 15 * 60 + 30},
                                              {LocalTime18, 21 * 60 + 30},
                                              {LocalTime21, 30}};
  EXPECT_EQ(Reminders(), expected);
  game->Resume();
  EXPECT_THAT(Reminders(), IsEmpty());
}

TEST_F(AbsenceTest, AResumeOffersTheIncomeOfTheAbsenceAloneAndOnlyOnce) {
  SkipTo(game, {});
  const auto stayAway = [&](double seconds) {
    game->Pause();
    game->Skip(seconds);
    game->Resume();
    Run(1);
  };
  const int shortest = TableManager::Config_Setting().OfflineRewardMinTime;
  // This hour passes without a pause. If it counted as absence, the stay of one second too little
  // that follows would already bring up the offer.
  game->Skip(kHour);
  stayAway(shortest - 1);
  EXPECT_THAT(game->State().popups, IsEmpty());

  stayAway(shortest + 1);
  EXPECT_THAT(game->State().popups, ElementsAre(testing::HasSubstr("Offline")));
  // Once the offer has been made, the same absence is worth nothing more.
  EXPECT_EQ(GameScene::GetOfflineReward(1, 0, 0), 0);
}

TEST_F(AbsenceTest, OnlyAResumeOnAnotherDayChangesTheDay) {
  SkipTo(game, {});
  int changes = 0;
  UserData::Instance()->userTimeData.dayChangeCallback.Add(this, [&] { ++changes; });
  SkipToTimeOfDay(23 * kHour);
  // Two pauses of 40 minutes each, starting at 23:00. The first ends at 23:40 on the same day and
  // the second at 00:20 on the next, so the count goes from 0 to 1.
  for (const int expected : {0, 1}) {
    game->Pause();
    game->Skip(kHour * 2.0 / 3);
    game->Resume();
    EXPECT_EQ(changes, expected);
  }
}

}  // namespace
}  // namespace qb
