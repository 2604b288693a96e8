/*
 * Holds the pace of the game to limits, with a bot for the player or with no player at all. The
 * first test measures one whole playthrough and then judges each shop by its time, longest wait,
 * income and seats taken. The second counts the customers of finished shops that differ only in
 * helpers and automatic play.
 */
#include <gmock/gmock.h>

#include <array>

#include "tests/support/ShopFloor.h"
#include "tools/pace/Report.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

constexpr double kMinute = 60;

TEST(LongPaceTest, TheBotPlaysFromAFreshInstallToTheLastSlotInGoodTime) {
  // The least and most minutes for each shop, with stage 1 at index 0. The length is also the
  // number of shops that the bot must reach.
  constexpr std::array<std::pair<double, double>, 3> kMinutes{{{15, 25}, {25, 45}, {40, 70}}};
  TestGame game;
  const Playthrough play = Playthrough::Measure(*game);
  SCOPED_TRACE(Milestones(play));

  ASSERT_EQ(play.failure, "");
  ASSERT_EQ(play.shops.size(), kMinutes.size());
  // Without any sale the optional is empty, which fails here as well.
  EXPECT_THAT(play.firstSale, testing::Optional(Le(2 * kMinute)));
  EXPECT_THAT(play.missing, IsEmpty());
  EXPECT_THAT(play.clipped, IsEmpty());

  double bestIncome = 0;
  for (const ShopVisit& shop : play.shops) {
    SCOPED_TRACE(SlotBySlot(shop));
    const auto [least, most] = kMinutes.at(shop.stage - 1);
    EXPECT_TRUE(shop.isComplete);
    EXPECT_THAT(shop.Seconds() / kMinute, AllOf(Ge(least), Le(most)));
    EXPECT_LE(shop.LongestWait(), 4 * kMinute);

    // Each quarter earns more than the one before, and each shop ends above the last, well filled.
    double income = 0;
    for (const double from : {0.0, 0.25, 0.5, 0.75}) {
      // The old income is kept as the bar while the new one takes its place. The first quarter is
      // held against 0, so it only has to earn something.
      const double before = std::exchange(income, shop.Part(from, from + 0.25).IncomePerMinute());
      EXPECT_GT(income, before);
    }
    // After the loop income is that of the last quarter, which must beat the last quarter of the
    // shop before and then becomes the bar for the next.
    EXPECT_GT(income, std::exchange(bestIncome, income));
    EXPECT_GT(shop.Part(0.75, 1).ShareOfSeatsTaken(), 0.6);
  }
}

// In a finished pizzeria whose player touches nothing.
int DinersInTenMinutes(int stockers, bool hasAutoPlay) {
  TestGame game({"ads.outcome=nofill"});
  SkipTo(game, {.stockers = stockers, .hasPostsStaffed = true});
  UIManager::Instance()->AutoPlay(hasAutoPlay);
  game->Step(10 * 60 * kFramesPerSecond);
  return UserData::Instance()->UserStageData().VisitCustomer();
}

TEST(LongPaceTest, EachHelperAndAutoPlayTakeWorkOffThePlayer) {
  int diners = 0;
  for (const int stockers : {1, 2, 3}) {
    // The first round is held against 0. After that a count of 100 means that 110 is too few and
    // 120 is enough, and the count for three stockers stays as the bar for automatic play.
    const int before = std::exchange(diners, DinersInTenMinutes(stockers, false));
    EXPECT_GT(diners, before * 1.15) << stockers << " stockers";
  }
  EXPECT_GT(DinersInTenMinutes(3, true), diners * 1.15);
}

}  // namespace
}  // namespace qb
