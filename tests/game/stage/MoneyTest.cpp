/*
 * Follows the money of sales from bills on a pile to the purse. Sell puts a price on a facility's
 * pile and starts laying it out, and Collect stands the cat there until the pile is worth nothing.
 * The tests check that the total holds when bills are split, buffed, merged, saved, or caught in
 * flight by a change of stage. The start money is followed in the same way across restarts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "stage/facilities/FacilityCounter.h"
#include "stage/facilities/FacilityTable.h"
#include "stage/facilities/Facility_Exit.h"
#include "stage/products/ProductStacker.h"
#include "tests/support/ShopFloor.h"
#include "ui/popups/PopupManager.h"

namespace qb {
namespace {

// The first shop with a counter and a table; nobody serves, so only the test makes sales.
struct Takings : testing::Test {
  Takings() { SkipTo(game, {.level = 6}); }

  static void Sell(FacilityBase& facility, const BigInt& price, float secondsPerBill = 0) {
    // The price is pushed first and StartLaying then lays it out. With the default of 0 seconds
    // per bill there is no pause between bills.
    facility.PushMoney(price, true);
    facility.Money().StartLaying(secondsPerBill);
  }

  void Collect(const FacilityBase& facility) {
    StandOn(facility, "money");
    ASSERT_TRUE(game->StepUntil([&] { return facility.Money().Value() == 0; }, 60));
  }

  TestGame game;
};

TEST(Bills, AddUpToThePrice) {
  // 25 at a rate of 10 makes two bills, 12 and 13. 5 makes five bills of 1, since a bill is not
  // split below 1. A price of 0 still gives one bill, and the huge price stops at 1000 bills.
  const struct {
    BigInt price;
    int rate;
    size_t count;
  } cases[] = {{100, 10, 10}, {25, 10, 2}, {5, 10, 5},
               {0, 10, 1},    {7, 0, 3},   {BigInt("1000000000000000000007"), 10, 1000}};
  for (const auto& [price, rate, count] : cases) {
    const std::vector<BigInt> bills = MoneyPile::SplitIntoBills(price, rate);
    EXPECT_EQ(bills.size(), count) << price;
    EXPECT_EQ(std::accumulate(bills.begin(), bills.end(), BigInt(0)), price);
    // The remainder is spread over the bills, so first and last differ by 1 at most.
    EXPECT_LE(bills.front() - bills.back(), 1) << price;
  }
}

TEST_F(Takings, ThePriceBuffCountsOnceHoweverHighThePile) {
  UserData::Instance()->AddAdsBuff(E_BuffGroup::PlayerPrice, 50);
  // With the buff of 50 percent, 2002 becomes 2002 * 1.5 = 3003. A buff applied a second time, at
  // pickup, would give more.
  Sell(First<FacilityCounter>(), 2002);
  game->Step(700);
  Collect(First<FacilityCounter>());
  EXPECT_EQ(Purse(), 3003);
}

TEST_F(Takings, APileThatNobodyCollectsStopsGrowingInObjectsButNotInValue) {
  // Makes a sale and counts the components under the pile. Both calls below sell 1500: the second
  // sale adds value but no objects, and the purse ends at 3000.
  const auto billsAfterASale = [&] {
    Sell(First<FacilityTable>(), 1500);
    game->Step(400);
    return First<FacilityTable>()
        .Money()
        .Stacker()
        ->GetNode()
        .GetComponentsInChildren<Component>()
        .size();
  };
  EXPECT_EQ(billsAfterASale(), billsAfterASale());

  Collect(First<FacilityTable>());
  EXPECT_EQ(Purse(), 3000);
}

TEST_F(Takings, ARestartKeepsAPileOfMixedBillsAtTheirMeanValue) {
  // One second per bill is far slower than the single frame that follows, so the game is killed
  // with most of this sale not yet laid out.
  Sell(First<FacilityCounter>(), 50'000, 1);
  Sell(First<FacilityCounter>(), 1);
  game->Step();
  game.KillAndRestart();
  FinishLoading(game);

  Collect(First<FacilityCounter>());
  // Whole-number division: 50,001 over 1001 bills is 49 each, so 49 * 1001 = 49,049 comes back
  // after the restart.
  EXPECT_EQ(Purse(), 50'001 / 1001 * 1001);
}

TEST_F(Takings, ABillInTheAirStaysWithItsStage) {
  Sell(First<FacilityCounter>(), 100);
  StandOn(First<FacilityCounter>(), "money");
  // Leaves for the other stage just when a bill is on its way to the cat. It must not be paid
  // there, and the first shop's pile must have its full 100 again on the return.
  ASSERT_TRUE(game->StepUntil([] { return First<FacilityCounter>().Money().IsPoping(); }, 2));

  UserData::Instance()->OpenNewStage(2);
  GameScene::Instance()->NextStage(2);
  FinishLoading(game);
  EXPECT_EQ(Purse(), 0);

  GameScene::Instance()->NextStage(1);
  FinishLoading(game);
  EXPECT_EQ(First<FacilityCounter>().Money().Value(), 100);
}

TEST(StartMoney, IsPaidOnceAndStaysCollectableAcrossRestarts) {
  TestGame game;
  const auto restart = [&] {
    game.KillAndRestart();
    FinishLoading(game);
  };
  FinishLoading(game);
  const int startMoney = TableManager::Config_Setting().PlayerMoney[1];
  StandOn(First<Facility_Exit>(), "purchase");
  // The popup marks the point from which the start money has to survive a restart.
  ASSERT_TRUE(game->StepUntil([] { return PopupManager::Instance()->IsPopup(); }, 5));

  // Once before the gate has paid, and once after.
  for (int i = 0; i < 2; ++i) {
    restart();
    EXPECT_EQ(First<Facility_Exit>().Money().Value(), startMoney);
  }

  StandOn(First<Facility_Exit>(), "money");
  // Stops as soon as the first money arrives and restarts with the pile partly collected. The
  // ASSERT_LT proves that something was left. Purse and pile together must then come to exactly
  // the start money, with nothing lost or paid twice.
  ASSERT_TRUE(game->StepUntil([] { return Purse() > 0; }, 5));
  restart();
  ASSERT_LT(Purse(), startMoney);
  StandOn(First<Facility_Exit>(), "money");
  game->Step(600);
  EXPECT_EQ(Purse(), startMoney);
}

}  // namespace
}  // namespace qb
