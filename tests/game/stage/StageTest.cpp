/*
 * Plays the shop through a TestGame and checks the rules of a stage: paying for a facility in
 * parts, what is dropped when the stage changes, hired staff, offline income and the room lookup.
 * Each test that plays brings its own game to a known point with SkipTo, then changes UserData or
 * moves the cat, and compares the purse or the scene afterwards. Payments are made while the game
 * steps, so the frame counts are part of what is checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "engine/base/Errors.h"
#include "stage/Version.h"
#include "stage/products/ProductPriceManager.h"
#include "stage/rooms/StageTile.h"
#include "tests/support/ShopFloor.h"

namespace qb {
namespace {

TEST(Version, ComparesNumberByNumber) {
  for (const char* newer : {"1.10.1", "1.11.0", "2.0.0"})
    EXPECT_TRUE(IsOlderVersion("1.10.0", newer));
  // Parts compare as numbers, so 1.9.999 is older than 1.10.0 although it sorts after it as text.
  // Anything but three plain numbers, such as 2.0 or 2.x.0, does not count as newer.
  for (const char* other : {"1.10.0", "1.9.999", "", "2.0", "2.0.0.0", "2.x.0", "2.-1.0"}) {
    EXPECT_FALSE(IsOlderVersion("1.10.0", other)) << other;
  }
}

TEST(Purchase, IsPaidInTenthsAndRemembersWhatWasPaid) {
  TestGame game;
  SkipTo(game, {.level = 6});
  const BigInt cost = TheStage().GetFacilityByLevel(7)->stageData.UnlockCost;
  // One short of the price, so the payments can start but never complete the purchase.
  UserData::Instance()->SetGoods(GoodsType::Money, cost - 1);
  StandOn(*TheStage().GetFacilityByLevel(7), "purchase");
  game->Step(50);
  EXPECT_EQ(Purse(), cost - 1);
  ASSERT_TRUE(game->StepUntil([&] { return Purse() < cost - 1; }, 1));
  EXPECT_EQ(Purse(), cost - 1 - cost / 10);
  game->Step(120);
  EXPECT_FALSE(TheStage().GetFacilityByLevel(7)->IsPurchased());

  // Five is enough only if the part already paid was saved: the one coin still owed is taken,
  // which leaves 4.
  UserData::Instance()->SetGoods(GoodsType::Money, 5);
  game.Restart();
  FinishLoading(game);
  StandOn(*TheStage().GetFacilityByLevel(7), "purchase");
  game->Step(120);
  EXPECT_TRUE(TheStage().GetFacilityByLevel(7)->IsPurchased());
  EXPECT_EQ(Purse(), 4);
  EXPECT_EQ(TheStage().GetLatetsUnlockLevel(), 8);
}

TEST(StageChange, LeavesPriceBonusesAndAppearingHiresBehind) {
  TestGame game;
  SkipTo(game, {});
  const auto foodPrice = [] {
    return ProductPriceManager::Instance()->GetProductPrice(GameConfig::PizzaIndex, 1);
  };
  // Only the whole part of 5.9 reaches the price.
  UserData::Instance()->_moneyPizzaBuffCB.Raise(5.9f, 1);
  EXPECT_EQ(foodPrice(), TableManager::Stage_Base().Find(1).PizzaPrice + 5);
  GameScene::Instance()->Hiring().SpawnNpc(GameConfig::NPCIndex, *TheStage().StaffStartPoint(),
                                           false);

  GoToStage(game, 2);
  EXPECT_EQ(foodPrice(), TableManager::Stage_Base().Find(2).PizzaPrice);
  EXPECT_THAT(GameScene::Instance()->currentStaffs, testing::IsEmpty());
}

TEST(Hiring, CountsThoseWhoAreStillAppearing) {
  TestGame game;
  SkipTo(game, {});
  // Each value is the headcount wanted, not a number to add: 1, 2 and 2 end in two staff, not
  // five. No frame passes between them, so those still on their way have to be counted.
  for (const int hired : {1, 2, 2})
    UserData::Instance()->AddAdsBuff(E_BuffGroup::NpcHireStaff, hired);
  game->Step(600);
  EXPECT_EQ(GameScene::Instance()->currentStaffs.size(), 2u);
}

TEST(StageChange, ToAShopThatIsNotThereEndsTheGameWithTheSaveUntouched) {
  TestGame game;
  SkipTo(game, {.money = 77});
  EXPECT_THAT([&] { GoToStage(game, 9); },
              testing::ThrowsMessage<FatalError>(testing::HasSubstr("Stages/Stage09")));

  game.KillAndRestart();
  FinishLoading(game);
  EXPECT_EQ(UserData::Instance()->currentStageIndex, 1);
  EXPECT_EQ(Purse(), 77);
}

TEST(OfflineIncome, PaysWholeMinutesWithinTheLimitsAndSaturates) {
  TestGame game;
  SkipTo(game, {});
  const Table_Config_Setting& settings = TableManager::Config_Setting();
  const auto income = [] { return GameScene::GetOfflineReward(1, 0, 0); };
  UserData::Instance()->userTimeData.SetRecentAccessTime();

  game->Skip(settings.OfflineRewardMinTime - 1);
  EXPECT_EQ(income(), 0);
  game->Skip(60);
  EXPECT_EQ(income(), GameScene::GetOfflineReward(1, 0, 1));
  game->Skip(1e9);
  const int most = income();
  EXPECT_EQ(most, GameScene::GetOfflineReward(1, 0, 2));
  // With an income of zero the check for half as much again would hold as well.
  EXPECT_GT(most, 0);

  // The buff is a percentage: 50 turns 200 into 300. The second one pushes the result out of the
  // range of int, where it must stop at the maximum and not wrap.
  UserData::Instance()->AddAdsBuff(E_BuffGroup::OfflineReward, 50);
  EXPECT_EQ(income(), most * 3 / 2);
  UserData::Instance()->AddAdsBuff(E_BuffGroup::OfflineReward, 1'000'000'000);
  EXPECT_EQ(income(), std::numeric_limits<int>::max());
}

TEST(Rooms, KnowWhereThePlayersCatStands) {
  TestGame game;
  SkipTo(game, {});
  game->Step(5);
  EXPECT_GE(TheStage().TargetRoomForAgent(TheCat(), TheCat().GetNode().Position2D()), 1);

  // The point (1, 2) lies on the slanted edge, where x + y = 3, and an edge counts as inside; with
  // 1.1 the sum is 3.1. A triangle without area holds no point.
  EXPECT_TRUE(StageTile::IsPointInTriangle({0, 0}, {3, 0}, {0, 3}, {1, 2}));
  EXPECT_FALSE(StageTile::IsPointInTriangle({0, 0}, {3, 0}, {0, 3}, {1.1f, 2}));
  EXPECT_FALSE(StageTile::IsPointInTriangle({0, 0}, {0, 0}, {0, 0}, {1, 2}));
}

}  // namespace
}  // namespace qb
