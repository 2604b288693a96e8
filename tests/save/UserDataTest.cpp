/*
 * Checks that progress comes out of the store as it went in, by changing a UserData and then, in
 * many tests, rebuilding it from the same store with Restart. Side effects are read from two
 * recorders that belong to the fixture and so outlast a restart: hooks.calls for what is asked of
 * the game, and heard for the values that listeners receive. Table rows have to be added before
 * the calls that read them, since the tables start empty. Restart destroys the old UserData, so a
 * reference into it must not be used afterwards.
 */
#include <gmock/gmock.h>

#include "core/GameUtil.h"
#include "tests/save/TestSave.h"

namespace qb {
namespace {

using namespace testing;

class UserDataTest : public Test, public TestSave {
 public:
  // Public, because the classes that TEST_F derives could not form the pointer &UserDataTest::Hear
  // to a protected member. The fraction is lost on the way to int, so a buff of 10.5 is heard as
  // 10.
  void Hear(const BigInt& value) { heard.push_back(SaturateToInt(value)); }

 protected:
  // TestSave has already built and loaded the user when this body runs, so the limit and the buff
  // row arrive after that first load. The limit of 1000 is what the money cases run into.
  UserDataTest() {
    TableManager::Config_Setting().MoneyMaxLimit = 1000;
    TableManager::Buff().Add({.Index = kSpeed, .BuffGroup = E_BuffGroup::PlayerSpeed});
    user->ChangeConceptIndex(1);
  }

  static constexpr int kSpeed = 70;
  std::vector<int> heard;
};

TEST_F(UserDataTest, MoneyIsCappedOnlyWhenEarnedAndNeverOverdrawn) {
  struct Case {
    GoodsType type;
    int before, change;
    bool isDone;
    int after;
  };
  using enum GoodsType;
  // An overdraft is refused whole: 100 - 150 leaves 100. Earning stops at the limit, 990 + 50
  // giving 1000, and even a change of 0 pulls 2000 down to it. Spending does not, so 2000 - 10
  // stays at 1990. Gems have no such limit and reach 1040.
  const Case cases[] = {{None, 0, 5, false, 0},       {Money, 100, -150, false, 100},
                        {Money, 100, -100, true, 0},  {Money, 990, 50, true, 1000},
                        {Money, 2000, 0, true, 1000}, {Money, 2000, -10, true, 1990},
                        {Gem, 990, 50, true, 1040}};
  for (const Case& c : cases) {
    user->SetGoods(c.type, c.before);
    EXPECT_EQ(user->AddGoods(c.type, c.change, false), c.isDone) << c.before << " " << c.change;
    Restart();
    EXPECT_EQ(user->GetGoods(c.type), c.after) << c.before << " " << c.change;
  }
  EXPECT_THAT(hooks.calls, IsEmpty());

  // Money still stands at 1990 from the sixth case, above the limit, when this grant brings the
  // toast. The cases themselves passed false as the last argument and brought none.
  user->AddItems(11000, 1);
  EXPECT_THAT(hooks.calls, ElementsAre("toast " + GameUtil::GetDes(1109)));
}

TEST_F(UserDataTest, AGoodsListenerIsHeldOnceAndHearsOnlyItsKind) {
  user->AddGoodsChangeCallback(GoodsType::Money, this, &UserDataTest::Hear, false);
  // The final true asks for a call at once, which is the 0 in the expected list. The 5 is heard a
  // single time although the same method was added under two kinds, and -6 is unheard because it
  // would overdraw the 5.
  user->AddGoodsChangeCallback(GoodsType::Money1000, this, &UserDataTest::Hear, true);
  user->AddGoods(GoodsType::Money, 5, true);
  user->AddGoods(GoodsType::Money, -6, true);
  user->AddGoods(GoodsType::Gem, 7, true);
  user->RemoveGoodsChangeCallback(GoodsType::Money, this, &UserDataTest::Hear);
  user->AddGoods(GoodsType::Money, 8, true);
  EXPECT_THAT(heard, ElementsAre(0, 5));
}

TEST_F(UserDataTest, ItemsAndGoodsAreKeptApart) {
  user->AddItem(13000, 2);
  // The second AddItem leaves the first amount of 2 in place. That is why removing 3 fails, and
  // why removing 1 leaves 1 rather than 8.
  user->AddItem(13000, 9);
  user->AddItems(44001, 1);
  EXPECT_FALSE(user->RemoveItme(13000, 3));
  EXPECT_TRUE(user->RemoveItme(13000, 1));
  Restart();
  EXPECT_EQ(user->GetItem(13000), 1);
  EXPECT_FALSE(user->HasItems(13000));
  EXPECT_FALSE(user->HasItems(44001));
}

TEST_F(UserDataTest, CountersAndSentEventsOutlastARestart) {
  user->UpdateRewardAdsCount();
  user->UpdateOfflineCount();
  user->UpdateOfflineCount();
  user->AddInhouseReward(4);
  user->AddUserInteractionCount(1, INT_MAX);
  user->AddLogCount(LogCountType::Roulette);
  EXPECT_TRUE(user->SetSimpleLogData("first"));
  Restart();

  // Compares the exact stored text, so it also pins that the counts are written as strings and
  // that a count of zero is written too.
  EXPECT_EQ(store.Get("adscount"),
            R"({"interstitialAdCount":"0","offlineRewardCount":"2","rewardAdsCount":"1"})");
  EXPECT_TRUE(user->CheckInhouseReward(4));
  EXPECT_EQ(user->AddLogCount(LogCountType::Roulette), 2);
  EXPECT_FALSE(user->SetSimpleLogData("first"));
  // The count is already at INT_MAX, so one more has to stay there instead of wrapping round to a
  // negative number.
  user->AddUserInteractionCount(1, 1);
  EXPECT_EQ(user->GetUserInteractionCount(1), INT_MAX);
}

TEST_F(UserDataTest, OnceOnlyEventsAreToldApartByTheParametersThatBothHave) {
  EXPECT_TRUE(user->SetOnceOnlyLog("other", {{"idx", "2"}}));
  EXPECT_TRUE(user->SetOnceOnlyLog("auto", {{"idx", "0"}, {"UID", "someone"}}));
  EXPECT_TRUE(user->SetOnceOnlyLog("auto", {{"idx", "1"}}));
  Restart();
  // The stored event has no stage, so the comparison rests on idx alone: 1 equals 1 and the event
  // counts as sent. In the next call idx 2 differs from the earlier ones, so it is new.
  EXPECT_FALSE(user->SetOnceOnlyLog("auto", {{"idx", "1"}, {"stage", "3"}}));
  EXPECT_TRUE(user->SetOnceOnlyLog("auto", {{"idx", "2"}}));

  // The entry handed back has gained this user's own id, though the test gave none, and the idx 0
  // entry under another id is passed over. With idx 1 removed, idx 2 is the one found after the
  // restart.
  EXPECT_THAT(user->RemoveOnceOnlyLog("auto"),
              Optional(ElementsAre(Pair("key", "auto"), Pair("idx", "1"),
                                   Pair("UID", UserData::GetUserInstanceID()))));
  Restart();
  EXPECT_THAT(user->GetOnceOnlyLog("auto"), Optional(Contains(Pair("idx", "2"))));
}

TEST_F(UserDataTest, ABuffIsItsUpgradeItsBoostAndWhatWasBought) {
  TableManager::Upgrade().Add({.Index = 1, .Stage = 1, .BuffIndex = kSpeed, .Value = 10.5});
  TableManager::Upgrade().Add({.Index = 2, .Stage = 1, .BuffIndex = kSpeed, .Value = 12});
  user->AddBuffChangeCallback(E_BuffGroup::PlayerSpeed, this, &UserDataTest::Hear);
  user->AddUpgradeLevel(kSpeed, 1);
  user->AddAdsBuff(E_BuffGroup::PlayerSpeed, 50);
  user->AddAdsBuff(E_BuffGroup::PlayerSpeed, 20);
  user->AddShopBuff(kSpeed, 5, kEveryStage);
  user->AddShopBuff(kSpeed, 100, 1);
  EXPECT_EQ(user->GetBuff(kSpeed), 35.5);
  user->RemoveBoostBuff(E_BuffGroup::PlayerSpeed);
  user->AddUpgradeLevel(kSpeed, 1);
  user->BuffAllInvoke();
  // Traces the calls above: 0 on registering, 10.5 from level 1, 60.5 with the boost of 50, and
  // 30.5 once 20 replaces that boost. The bought 5 makes 35.5, and the 100 for stage 1 changes
  // nothing beside the purchase for all stages. Without the boost 15.5 is left, level 2 gives 12 +
  // 5 = 17, and BuffAllInvoke repeats it.
  EXPECT_THAT(heard, ElementsAre(0, 10, 60, 30, 35, 35, 15, 17, 17));

  user->AddShopBuff(8, 3, 2);
  Restart();
  // SetAllBuff has to drop this boost again: 17 is level 2 and the purchase alone. Buff 8 was
  // bought for stage 2, so it gives 0 here.
  user->AddAdsBuff(E_BuffGroup::PlayerSpeed, 50);
  user->SetAllBuff();
  EXPECT_EQ(user->GetBuff(kSpeed), 17);
  EXPECT_EQ(user->GetBuff(8), 0);

  user->ChangeConceptIndex(2);
  user->SetAllBuff();
  // The upgrade rows belong to stage 1, so on stage 2 just the bought 5 is left of the speed buff,
  // while buff 8 now gives its 3.
  EXPECT_EQ(user->GetBuff(kSpeed), 5);
  EXPECT_EQ(user->GetBuff(8), 3);
}

TEST_F(UserDataTest, OnlyTheLastNeededAdvertisementBuysAnUpgrade) {
  TableManager::Upgrade().Add({.Index = 1, .BuyPriceAD = 3});
  // The restart in each round makes the count of watched advertisements come from the store. The
  // fourth one buys nothing and leaves the count at 3.
  for (const bool isBought : {false, false, true, false}) {
    EXPECT_EQ(user->AddUpgradeAdsCount(1), isBought);
    Restart();
  }
  EXPECT_EQ(user->GetUpgradeAdsCount(1), 3);
  // No row exists for index 2, and there a single advertisement is enough.
  EXPECT_TRUE(user->AddUpgradeAdsCount(2));
}

TEST_F(UserDataTest, AFacilityUpgradeReachesExactlyItsOwnCallback) {
  using enum E_Facility_Upgrade;
  struct Route {
    E_Facility_Upgrade kind;
    int facility;
    // Refers into the current UserData, so this test must not call Restart while the routes are in
    // use.
    FacilityBuffs::Callback& callback;
  };
  const Route routes[] = {{ProductTimeDown, 10001, user->_speedPizzaBuffCB},
                          {ProductTimeDown, 10002, user->_speedColaBuffCB},
                          {ProductTimeDown, 10003, user->_speedPacakageBuffCB},
                          {ProductStackUp, 10001, user->_stackPizzaBuffCB},
                          {ProductStackUp, 10002, user->_stackColaBuffCB},
                          {ProductStackUp, 10003, user->_stackPacakageBuffCB},
                          {CounterTimeDown, 11001, user->_speedCounterBuffCB},
                          {CounterTimeDown, 11002, user->_speedCounterPackageBuffCB},
                          {ProductPriceWeightUp, 1, user->_moneyProdductBuffCB},
                          {ProductPriceWeightUpCoke, 1, user->_moneyColaBuffCB},
                          {ProductPriceWeightUpPizza, 1, user->_moneyPizzaBuffCB}};
  for (const Route& route : routes) {
    heard.clear();
    route.callback.Set(this, [this](float value, float) { Hear(value); });
    for (const Route& row : routes) {
      // Both loops walk the same array, so equal addresses mean the route under test. All eleven
      // upgrades are applied in each round, and a callback that also received another route's
      // upgrade would hear -1 as well.
      const float value = &row == &route ? 1 : -1;
      user->AddFacilityBuff(
          {{.FacilityIndex = row.facility, .FacilityUpgradeType1 = row.kind, .Value1 = value}}, 1,
          false);
    }
    route.callback.Clear();
    EXPECT_THAT(heard, ElementsAre(1)) << EnumName(route.kind) << " " << route.facility;
  }
}

TEST_F(UserDataTest, ALoadReplaysEveryBoughtLevelAndAPurchaseOnlyTheLast) {
  std::vector<Table_FacilityUpgrade_Data> line;
  for (const float npc : {1, 2, 3}) {
    line.push_back({.FacilityUpgradeType1 = E_Facility_Upgrade::CounterNpcEmploy, .Value1 = npc});
  }
  // Level 0 is accepted on a load and does nothing, but is refused as a purchase. Loading level 2
  // replays rows 1 and 2, buying level 3 runs row 3 alone, and level 4 lies beyond the three rows.
  EXPECT_TRUE(user->AddFacilityBuff(line, 0, true));
  EXPECT_TRUE(user->AddFacilityBuff(line, 2, true));
  EXPECT_TRUE(user->AddFacilityBuff(line, 3, false));
  EXPECT_FALSE(user->AddFacilityBuff(line, 4, true));
  EXPECT_FALSE(user->AddFacilityBuff(line, 0, false));
  EXPECT_THAT(hooks.calls, ElementsAre("rehire 1", "rehire 2", "hire 3"));
}

TEST_F(UserDataTest, EnoughPointsOpenTheStageOnce) {
  TableManager::Config_Setting().StageAchievePoint = 100;
  TableManager::Stage().Add({.Index = 1, .StageIndex = 1, .Level = 1, .FacilityPoint = 40});
  TableManager::Stage().Add({.Index = 2, .StageIndex = 1, .Level = 2, .FacilityPoint = 60});
  user->UserStageData().SetFacilityRemainCost(2, 0);
  user->UserStageData().SetFacilityRemainCost(1, 5);
  // With 5 still to pay on one facility the points stand at 40 of the 100 needed. Paying it off
  // brings 40 + 60 = 100, which opens the way to the next stage.
  EXPECT_EQ(user->UserStageData().GetFacilityPoint(1), 40);
  EXPECT_FALSE(user->IsNextStageEnabled());
  EXPECT_FALSE(user->IsOpenStage(1));

  user->UserStageData().SetFacilityRemainCost(1, 0);
  EXPECT_TRUE(user->IsNextStageEnabled());
  Restart();
  EXPECT_TRUE(user->IsNextStageEnabled());
  user->OpenNewStage(2);
  user->OpenNewStage(3);
  // The list covers the time before and after the restart, so a clear event sent again by the
  // reload or by a repeated question would show up as a duplicate.
  EXPECT_THAT(hooks.calls,
              ElementsAre("stage_1_clear q9wp3h", "stage_2_clear c2nd8v", "stage_3_clear f4tm7k"));
}

TEST_F(UserDataTest, EveryOpenedStageReadsTheFirstOfflineRow) {
  TableManager::OfflineReward().Add({.Index = 1, .MaxLevel = 2});
  TableManager::OfflineReward().Add({.Index = 2, .MaxLevel = 9});
  EXPECT_EQ(user->GetOfflineRewardData(2).MaxLevel, 0);
  user->OpenNewStage(2);
  EXPECT_THAT(user->OfflineRewardLevel(), ElementsAre(Pair(2, 1)));
  // Opening starts at level 1. The first upgrade reaches 2, the MaxLevel of the first row, and the
  // second is held there; the other row, with its 9, would have let it reach 3.
  user->UpgradeOfflineLevel(2);
  user->UpgradeOfflineLevel(2);
  Restart();
  EXPECT_THAT(user->OfflineRewardLevel(), ElementsAre(Pair(2, 2)));
}

TEST_F(UserDataTest, TheDoorAndTheFirstMoneyHappenOnceOnEachStage) {
  for (const int stage : {1, 1, 2, 2}) {
    user->ChangeConceptIndex(stage);
    user->OnOpenFrontDoor();
    user->OnGetMoney();
    Restart();
  }
  // Each stage is visited twice with a restart between, so the memory of the first time must be
  // stored. The first money on stage 1 leaves no call; on stage 2 it asks for the next facility.
  EXPECT_THAT(hooks.calls,
              ElementsAre("clear Open_FrontDoor", "clear Open_FrontDoor", "show next facility"));
}

TEST_F(UserDataTest, TheCarriedStackComesBackOnceAndEmptyHandsLeaveNoEntry) {
  user->SetStackList({30000, 30001});
  Restart();
  EXPECT_THAT(user->GetUserStackList(), Optional(ElementsAre(30000, 30001)));
  // Reading the list used it up in the store as well, so the next load finds nothing.
  Restart();
  EXPECT_EQ(user->GetUserStackList(), std::nullopt);

  user->SetStackList({30000});
  user->SetStackList({});
  EXPECT_EQ(store.Get("StackData"), "{}") << "empty hands leave no entry";
}

TEST_F(UserDataTest, AStageRecordIsStoredUnderItsOwnKey) {
  user->UserStageData().CountCustomer();
  user->ChangeConceptIndex(2);
  user->UserStageData(1)->CountCustomer();
  // Moving to stage 2 and counting a customer for stage 1 writes nothing under the key of stage 2.
  // Both customers end up in the record of stage 1, and a stage without a record gives a null
  // pointer that callers must check for.
  EXPECT_EQ(store.Get("UserStage_2"), "");
  Restart();
  EXPECT_EQ(user->UserStageData(1)->VisitCustomer(), 2);
  EXPECT_EQ(user->UserStageData(3), nullptr);
}

TEST_F(UserDataTest, FreeFacilitiesComeFirstAmongThePurchased) {
  Table_Stage& rows = TableManager::Stage();
  rows.Add({.Index = 1, .StageIndex = 1, .ContentType = 12, .Level = 1, .UnlockLevel = 7});
  rows.Add({.Index = 2, .StageIndex = 1, .ContentType = 1, .Level = 2});
  rows.Add({.Index = 3, .StageIndex = 1, .ContentType = 12, .UnlockCost = 50, .Level = 3});
  rows.Add({.Index = 4, .StageIndex = 2, .ContentType = 12, .Level = 1});
  UserStageData& stage = user->UserStageData();
  stage.SetFreeFacilities();
  stage.SetFacilityRemainCost(3, 0);
  stage.SetFacilityRemainCost(4, 1);
  // Row 1 costs nothing and is listed by its UnlockLevel, 7. Row 2 is free too but has another
  // content type, and row 4 belongs to stage 2 and still has 1 to pay.
  EXPECT_THAT(stage.GetPurchasedFacilitys(), ElementsAre(7, 3));
  EXPECT_EQ(stage.GetFacilityCost(3), 50);
  EXPECT_EQ(stage.GetFacilityRemainCost(2), -1);
}

TEST_F(UserDataTest, APileOfBillsCountsUpAndDown) {
  // Price, change and expected count. The price is replaced at each step, and the count may pass
  // below zero: 4 - 5 is kept as -1, also across the restart.
  const int steps[][3] = {{100, 5, 5}, {100, -1, 4}, {80, -5, -1}, {50, 3, 1}};
  for (const auto& [price, change, count] : steps) {
    user->UserStageData().SetStackMoneyRemainCost(9, price, change);
    Restart();
    EXPECT_THAT(user->UserStageData().GetRemainStackMoney(9), FieldsAre(price, count));
  }
}

TEST_F(UserDataTest, ProductPricesFollowTheTablesAtEachLoad) {
  TableManager::Product().Add({.Index = 5, .PriceIndex = 2});
  TableManager::ProductPrice().Add({.Index = 2, .Level = 0});
  TableManager::ProductPrice().Add({.Index = 2, .Level = 1, .Profit = 30});
  // Refused with -1, since product 5 is not yet among the current products.
  EXPECT_EQ(user->UserStageData().SetProductPrice(5, 1, true), -1);
  user->UserStageData().AddCurrentProduct(5);
  EXPECT_EQ(user->UserStageData().GetProductPrice(5), 30);
  // Level 2 has no price row yet, but the level is kept. Once the row exists, the next load finds
  // 45 for it.
  user->UserStageData().SetProductPrice(5, 2, true);

  TableManager::ProductPrice().Add({.Index = 2, .Level = 2, .Profit = 45});
  Restart();
  EXPECT_EQ(user->UserStageData().GetProductPrice(5), 45);
}

}  // namespace
}  // namespace qb
