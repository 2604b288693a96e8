/*
 * Checks a customer's way through the shop, from the queue at the counter to a seat, a nap there
 * and a new life as the next customer. Tests set the stage by filling shelves, staffing the
 * counter or buying a table, then let time pass and look at the queue, the shelves and the table.
 */
#include "engine/animation/Animator.h"
#include "stage/facilities/FacilityTable.h"
#include "tests/support/FloorTest.h"

namespace qb {
namespace {

struct CustomerTest : FloorTest {
  static void StockCounter() {
    FillUp(Shelf(0));
    FillUp(Shelf(1));
  }

  // The counter is kept stocked meanwhile.
  Customer* WaitForSleeper() {
    // Stays null if nobody falls asleep in time, so the caller has to check it.
    Customer* sleeper = nullptr;
    const auto isAnyAsleep = [&] {
      // Runs at each check of the condition, so customers do not get stuck at an empty shelf
      // before one can sit down and doze off.
      StockCounter();
      for (Customer* customer : Floor().currentCustomers) {
        if (customer->IsSleep) sleeper = customer;
      }
      return sleeper != nullptr;
    };
    game->StepUntil(isAnyAsleep, 600);
    return sleeper;
  }
};

TEST_F(CustomerTest, BuysOnlyFromAnAttendedCounterAndHoldsTheQueueUntilASeatIsFree) {
  SkipTo(game, {.level = kCounterLevel});
  // Keeps the cat at the oven, away from the counter, so that nobody serves.
  StandOn(AtLevel<FacilityMaker>(kOvenLevel), "product");
  StockCounter();
  Run(30);
  Customer& first = *Floor().currentCustomers.front();
  EXPECT_EQ(first.GetAllStackerCurrentCount(), 0);

  Counter().hasStaff = true;
  Run(30);
  // The first customer has its products by now but stays at the head of the queue, as there is no
  // table yet.
  EXPECT_EQ(Counter().GetWaitCustomerIndex(&first), 0);
  for (size_t i = 0; i < 2; ++i) {
    // The shelf was full, so what it lacks is what this customer took. The amount runs from
    // MinStack up to but not including MaxStack.
    const int taken = Shelf(i).maxProductCount - Shelf(i).TempProductCount();
    EXPECT_EQ(first.GetStackerCurrentCount(Shelf(i).CurrentProductIndex), taken);
    EXPECT_GE(taken, first.CustomerData().MinStack);
    EXPECT_LT(taken, first.CustomerData().MaxStack);
  }

  TheStage().SetPurchasedObject(kFirstTableLevel, true, false, -1);
  Run(2);
  EXPECT_EQ(Counter().GetWaitCustomerIndex(&first), -1);
  EXPECT_EQ(AtLevel<FacilityTable>(kFirstTableLevel).RemainTableCount(), 0);
}

TEST_F(CustomerTest, ASleeperKeepsItsSeatUntilTouchedAndItsNextLifeStartsClean) {
  SkipTo(game, {.level = kFirstTableLevel, .hasPostsStaffed = true});
  Customer* sleeper = WaitForSleeper();
  ASSERT_NE(sleeper, nullptr);
  const int visitors = Visitors();
  Run(20);
  EXPECT_EQ(sleeper->BodyAnimator()->CurrentState(), "Sleep");
  EXPECT_EQ(AtLevel<FacilityTable>(kFirstTableLevel).RemainTableCount(), 0);

  // Waking takes both this flag and the cat coming to the customer. Until then the seat stays
  // taken.
  sleeper->IsWakeProcess = true;
  TheCat().SetPosition(sleeper->GetNode().Position2D());
  const auto isOnFloor = [&] { return sleeper->GetNode().IsActiveSelf(); };
  ASSERT_TRUE(game->StepUntil([&] { return !isOnFloor(); }, 30));
  EXPECT_GT(Visitors(), visitors);

  TheStage().Customers().SpawnCustomer();
  // The spawned customer has to be the same object used again, or the checks below would look at
  // one that is idle. Its flag and its products must not carry over.
  ASSERT_TRUE(isOnFloor());
  EXPECT_FALSE(sleeper->IsWakeProcess);
  EXPECT_EQ(sleeper->GetAllStackerCurrentCount(), 0);
}

}  // namespace
}  // namespace qb
