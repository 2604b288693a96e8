/*
 * Checks those who carry products from the makers to the counter: hired stockers, and the player's
 * cat under auto play. The first test works on SupplyPlan directly, and the others skip to a
 * level, let the game run and wait for the shelves, hands or staff to reach a state. Time limits
 * are upper bounds, so most waits end as soon as their condition holds.
 */
#include "characters/SupplyPlan.h"
#include "engine/animation/Animator.h"
#include "tests/support/FloorTest.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

struct CarrierTest : FloorTest {
  static constexpr int kSecondOvenLevel = 13;

  // Needs somebody on the staff list, so a test must have hired a stocker and let it arrive.
  static Staff& Stocker() { return *Floor().currentStaffs.front(); }
  static ProductStacker& StockersHand() { return *Stocker().Hands().front(); }
  // Both shelves must hold something, so a carrier that gets stuck after its first product does
  // not pass.
  static bool IsCounterStocked() {
    return Shelf(0).CurrentProductCount() > 0 && Shelf(1).CurrentProductCount() > 0;
  }
};

TEST_F(CarrierTest, APlanTakesTheFullestFreeSourceAndTheEmptiestTarget) {
  SkipTo(game, {});
  Staff somebody;
  SupplyPlan plan(SupplyPlan::Scope::Stocker);
  plan.Survey(TheStage());
  EXPECT_EQ(plan.Kind(), GameConfig::PizzaPackageIndex) << "the drive-through comes first";
  while (plan.Kind() != GameConfig::PizzaIndex) plan.SetNextProductOrder();
  // Copied once the order has reached pizza, so all three plans look for the same product.
  SupplyPlan second = plan;
  SupplyPlan third = plan;

  ProductStacker& oven = *AtLevel<FacilityMaker>(kOvenLevel).GetProductStacker();
  ProductStacker& fullOven = *AtLevel<FacilityMaker>(kSecondOvenLevel).GetProductStacker();
  oven.Kill();
  Give(oven, GameConfig::PizzaIndex, 1);
  FillUp(fullOven);
  // The plans choose in turn, and a source chosen by one is no longer free for the next. With two
  // ovens the third finds nothing.
  for (SupplyPlan* each : {&plan, &second, &third}) each->FindPopStacker(&somebody);
  EXPECT_EQ(plan.Source(), &fullOven);
  EXPECT_EQ(second.Source(), &oven);
  EXPECT_EQ(third.Source(), nullptr);

  plan.FindPushStacker();
  EXPECT_EQ(plan.Target(), &Shelf(0)) << "a tie goes to the counter";
  // One pizza breaks the tie, so Shelf(0) is no longer among the emptiest.
  Give(Shelf(0), GameConfig::PizzaIndex, 1);
  second.FindPushStacker();
  EXPECT_NE(second.Target(), &Shelf(0));
}

TEST_F(CarrierTest, AStockerHiredBeforeAnyCounterStartsOnceThereIsOne) {
  SkipTo(game, {.level = kCounterLevel - 1, .stockers = 1});
  // Gives the stocker time to look for work and find no counter, so that it has to notice the one
  // opened next.
  Run(10);
  TheStage().SetPurchasedObject(kCounterLevel, true, false, -1);
  EXPECT_TRUE(game->StepUntil(IsCounterStocked, 60));
}

TEST_F(CarrierTest, AStockerThrowsAwayWhatNoLongerFitsAndNapsWhenTired) {
  SkipTo(game, {.level = kCounterLevel, .stockers = 1});
  ASSERT_TRUE(game->StepUntil([] { return StockersHand().CurrentProductCount() > 0; }, 60));
  // Filled only once the stocker has something in hand, so that its load has nowhere to go.
  FillUp(Shelf(0));
  FillUp(Shelf(1));
  EXPECT_TRUE(game->StepUntil([] { return StockersHand().TempProductCount() == 0; }, 30));
  EXPECT_EQ(Shelf(0).TempProductCount(), Shelf(0).maxProductCount);

  ASSERT_TRUE(game->StepUntil([] { return Stocker().IsSleep(); }, 60));
  // Still asleep after 3.9 and awake after 3.9 + 0.2 = 4.1, so the nap must end between the two.
  Run(3.9f);
  EXPECT_EQ(Stocker().BodyAnimator()->CurrentState(), "Sleep");
  Run(0.2f);
  EXPECT_FALSE(Stocker().IsSleep());
}

TEST_F(CarrierTest, AStockerHoldingSomethingNobodyTakesGoesOnWorking) {
  SkipTo(game, {.level = kCounterLevel, .stockers = 1});
  ASSERT_TRUE(game->StepUntil([] { return !Floor().currentStaffs.empty(); }, 5));
  Give(StockersHand(), GameConfig::PizzaPackageIndex, 1);
  EXPECT_TRUE(game->StepUntil(IsCounterStocked, 60));
}

TEST_F(CarrierTest, ATimedHireThatEndsInANapSendsTheStockerAway) {
  SkipTo(game, {.level = kCounterLevel, .stockers = 1});
  Run(1);
  ASSERT_TRUE(game->StepUntil([] { return Stocker().IsSleep(); }, 180));
  bool hasEnded = false;
  // The hire runs out after 1 and the check comes after 3, both within a nap of about 4, so the
  // stocker has to leave without waking first.
  Stocker().SetHired(false, 1, [&] { hasEnded = true; }, {});
  Run(3);
  EXPECT_TRUE(hasEnded);
  EXPECT_EQ(game->State().staff, 0);
}

TEST_F(CarrierTest, AutoPlayStocksTheCounterUntilTheStickIsTouched) {
  SkipTo(game, {.level = kCounterLevel});
  UIManager::Instance()->AutoPlay(true);
  ASSERT_TRUE(game->StepUntil(IsCounterStocked, 60));
  // The cat must be on its way when the tap comes, or standing still afterwards would prove
  // nothing.
  ASSERT_TRUE(game->StepUntil([] { return TheCat().GetPlayerAI().IsMoving(); }, 10));

  game->Tap({375, 800});
  const Vec2 stop = TheCat().GetNode().Position2D();
  Run(10);
  EXPECT_FALSE(TheCat().GetPlayerAI().IsRunning());
  EXPECT_LT(glm::distance(TheCat().GetNode().Position2D(), stop), 0.1f);
}

TEST_F(CarrierTest, AutoPlayGivesUpOnWhatItsHandCannotTake) {
  SkipTo(game, {.level = kCounterLevel});
  // The hand is set to the product before it is given one, so the cat begins with a load that
  // keeps it from picking up another kind.
  Hand().CurrentProductIndex = GameConfig::CokeIndex;
  Give(Hand(), GameConfig::CokeIndex, 1);
  UIManager::Instance()->AutoPlay(true);
  EXPECT_TRUE(game->StepUntil(IsCounterStocked, 90));
}

TEST_F(CarrierTest, AStageChangeInTheThickOfWorkLeavesNothingBehind) {
  SkipTo(game, {.stockers = 2, .hasPostsStaffed = true});
  UIManager::Instance()->AutoPlay(true);
  // Waits for customers on the floor and a load in the cat's hand, so that the stage change has
  // something to clear away.
  ASSERT_TRUE(game->StepUntil([] { return Visitors() > 0 && Hand().TempProductCount() > 0; }, 180));

  UserData::Instance()->OpenNewStage(2);
  Floor().NextStage(2);
  FinishLoading(game);
  Run(5);
  const GameState state = game->State();
  // Neither count can be negative, so a sum of 0 means that both are 0.
  EXPECT_EQ(state.staff + state.customers, 0);
  EXPECT_THAT(state.player.carrying, testing::IsEmpty());
  EXPECT_FALSE(state.player.isAuto);

  Floor().NextStage(1);
  FinishLoading(game);
  // Counted after loading, so that only customers who come to the reopened stage make the number
  // grow.
  const int visitors = Visitors();
  EXPECT_TRUE(game->StepUntil([&] { return Visitors() > visitors; }, 180));
  // The two stockers and the staff of the posts are back without being hired again.
  EXPECT_EQ(game->State().staff, 4);
}

}  // namespace
}  // namespace qb
