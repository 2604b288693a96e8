/*
 * Checks the rules by which a player's records expire, run out, reset and survive a restart. A
 * test sets up table rows or stored text, calls the record classes through user, moves the clock,
 * and reads the records again. ComeBackAfter moves the clock and then restarts, so what it shows
 * has been through the store; a bare clock.Advance tests what is worked out from the current time.
 * Table rows have to be added before the calls that look them up.
 */
#include <gmock/gmock.h>

#include "tests/save/TestSave.h"

namespace qb {
namespace {

using namespace testing;

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

// The clock stands at ten on a Monday morning.
class Records : public Test, public TestSave {
 protected:
  // These accessors go through user at each call instead of keeping a reference, so they still
  // reach the current data if a restart replaces the object.
  UserTimeData& Times() { return user->userTimeData; }
  UserShopData& Shop() { return user->userShopData; }
  UserOtherData& Other() { return user->userOtherData; }
  UserCostumeData& Costumes() { return user->userCostumeData; }

  void ComeBackAfter(double seconds) {
    clock.Advance(seconds);
    Restart();
  }
};

TEST_F(Records, TheDayChangesAtMidnightAndForAnEarlierMonthOfALaterYear) {
  // Today is 2 March 2026. A date ahead of the clock counts as the same day unless its month
  // number is lower than today's: 5 February 2027 is a change, 1 March 2027 is not.
  const std::pair<DateTime, bool> cases[] = {{DateTime(2026, 3, 2).AddSeconds(-1), true},
                                             {DateTime(2026, 3, 2), false},
                                             {DateTime(2026, 3, 9), false},
                                             {DateTime(2025, 12, 31), true},
                                             {DateTime(2027, 2, 5), true},
                                             {DateTime(2027, 3, 1), false}};
  for (const auto& [last, isChanged] : cases) {
    EXPECT_EQ(UserTimeData::IsDayChangedSince(last), isChanged) << last.Ticks();
  }
}

TEST_F(Records, ALoadOnANewDayClearsTheDailyPurchases) {
  store.Set("UserShop", R"({"dailyPurchaseHistory":"{\"5\":2}"})");
  // Ten o'clock plus 13 hours is 23:00 on the same day, so the purchases stay. The 2 hours after
  // that cross midnight, and the load drops them.
  ComeBackAfter(13 * kHour);
  EXPECT_TRUE(Shop().IsDailyPurchased(5, 2));
  ComeBackAfter(2 * kHour);
  EXPECT_FALSE(Shop().IsDailyPurchased(5, 0));
}

TEST_F(Records, EachPurchaseStartsTheCoolDownAfresh) {
  const Table_Shop_Data row{.Index = 4, .LimitedCount = 2, .LimitedCoolTime = 100};
  EXPECT_EQ(Times().GetPurchaseWaitTime(row), -1);
  Times().AddPurchaseHistory(row);
  EXPECT_TRUE(Times().CheckPurchaseHistory(row));
  ComeBackAfter(60);
  Times().AddPurchaseHistory(row);
  ComeBackAfter(60);
  EXPECT_FALSE(Times().CheckPurchaseHistory(row));
  // The second purchase came at 60 seconds and it is now 120, so 60 + 100 - 120 = 40 are left.
  // Counted from the first purchase, the wait would be over.
  EXPECT_EQ(Times().GetPurchaseWaitTime(row), 40);

  clock.Advance(45);
  // The wait is not clamped at zero: 5 seconds past the end gives -5. Without a purchase it is -1,
  // so a negative value alone does not tell the two apart.
  EXPECT_EQ(Times().GetPurchaseWaitTime(row), -5);
  EXPECT_TRUE(Times().CheckPurchaseHistory(row));
}

TEST_F(Records, OnlyDailyAndWeeklyPurchasesExpire) {
  using enum E_Limited_Type;
  for (const E_Limited_Type limit : {Count, Daily, Weekly}) {
    // The limit's own number serves as the row's index, so the keys 1, 2 and 3 below stand for
    // Count, Daily and Weekly.
    const Table_Shop_Data row{.Index = static_cast<int>(limit), .LimitedType = limit};
    TableManager::Shop().Add(row);
    Times().AddPurchaseHistory(row);
  }
  const auto leftAfter = [&](double seconds) {
    clock.Advance(seconds);
    tableHooks.RemoveExpiredPurchases();
    Restart();
    return Times().UserPurchase();
  };
  EXPECT_THAT(leftAfter(0), SizeIs(3));
  // A weekly purchase still counts at exactly seven days and goes one second later. The daily one
  // is long gone, and the counted one stays.
  EXPECT_THAT(leftAfter(7 * kDay), ElementsAre(Key(1), Key(3)));
  EXPECT_THAT(leftAfter(1), ElementsAre(Key(1)));
}

TEST_F(Records, TheStepRollStartsOverOnlyFromItsLastStep) {
  const std::vector<Table_Shop_Data> roll = {{.Index = 10}, {.Index = 11}, {.Index = 12}};
  // Buying an earlier step does not move the roll back: 10 after 11 leaves it at 11. Once the last
  // step, 12, is reached, the next purchase puts it on the first row, 10, even though 11 was
  // bought.
  for (const auto& [bought, reached] : {std::pair{11, 11}, {10, 11}, {12, 12}, {11, 10}}) {
    Times().SetStepRollIndex(bought, roll);
    Restart();
    EXPECT_EQ(Times().TimeStepRollIndex(), reached);
  }
}

TEST_F(Records, TheWeeklyItemCanBeClaimedADayAfterTheLastClaim) {
  EXPECT_TRUE(Times().CheckWeaklyItemTime());
  Times().SetWeaklyItemTime();
  // The check is true before any claim and for the first day after one, up to 86399 seconds. It
  // turns false at exactly 86400.
  ComeBackAfter(kDay - 1);
  EXPECT_TRUE(Times().CheckWeaklyItemTime());
  ComeBackAfter(1);
  EXPECT_FALSE(Times().CheckWeaklyItemTime());
}

TEST_F(Records, HiresAndTheLocalAdvertisementHistoryLastForTheRunOnly) {
  Times().HireStaff(3);
  Times().SetLocalADHistory(1);
  Times().SetADHistory(2);
  EXPECT_TRUE(Times().IsHired(3));
  EXPECT_EQ(Times().GetLocalADHistory(1), kTestTicks);
  Restart();
  EXPECT_FALSE(Times().IsHired(3));
  // -1 means that nothing is recorded. The local history loses its entry in the restart, while the
  // other one comes back from the store with its time unchanged.
  EXPECT_EQ(Times().GetLocalADHistory(1), -1);
  EXPECT_EQ(Times().GetADHistory(2), kTestTicks);
}

TEST_F(Records, ATimedGroupEndsAfterItsLastWholeSecond) {
  TableManager::Group().Add({.Index = 1, .LimitedDuration = 3600});
  Shop().AddTimingPackageRemainTime(TableManager::Group().Find(1));
  // The half second is dropped, so at 3600.5 the group still stands. It ends when a further whole
  // second has passed, at 3601.
  ComeBackAfter(3600.5);
  EXPECT_THAT(Shop().UserTimingPackageRemainTimeData(), SizeIs(1));
  ComeBackAfter(0.5);
  EXPECT_THAT(Shop().UserTimingPackageRemainTimeData(), IsEmpty());
}

TEST_F(Records, AGroupIsOfferedByItsKindOfLimit) {
  int group = 0;
  for (const char* limit : {"Count", "Open", "Open", "ChooseOne", "ChooseOne", "Nonsense"}) {
    TableManager::Group().Add({.Index = ++group, .LimitedType = limit, .LimitedCount = 2});
  }
  const Table_GroupElement_Data offer{.Index = 10, .Group = 1};
  TableManager::GroupElement().Add(offer);
  TableManager::GroupElement().Add({.Index = 11, .Group = 4});
  // Groups 3, 4 and 5 are listed as current. An Open group is offered when it is not listed, so 2
  // is and 3 is not. Of the listed ChooseOne groups, 5 is offered, which has no element; 4 has one
  // and is not. An unknown kind is not offered.
  RestartFrom({{"UserShop", R"({"currentStageTimingPackage":"[3,4,5]"})"}});
  const auto offered = [&] {
    std::vector<int> groups;
    for (int index = 1; index <= group; ++index) {
      if (Shop().RunGroupTiming({.Group = index})) groups.push_back(index);
    }
    return groups;
  };

  int purchases = 0;
  Shop().AddPurchaseCallBack(offer.Index, this, [&] { ++purchases; }, false);
  Shop().AddPurchaseHistory(offer, 1);
  EXPECT_THAT(offered(), ElementsAre(1, 2, 5));
  EXPECT_TRUE(Shop().CanGroupElement(offer));
  // The second purchase reaches the LimitedCount of 2, which closes both the Count group and its
  // element, also after a restart.
  Shop().AddPurchaseHistory(offer, 1);
  Restart();
  EXPECT_THAT(offered(), ElementsAre(2, 5));
  EXPECT_FALSE(Shop().CanGroupElement(offer));
  EXPECT_EQ(purchases, 2);
}

TEST_F(Records, AStagesOwnStepPackageComesBeforeAnUnlockedOne) {
  TableManager::StepPackage().Add({.Index = 1, .Condition = "UnlockStage", .ConValue = 3});
  TableManager::StepPackage().Add({.Index = 2, .Condition = "UnlockStage", .ConValue = 7});
  TableManager::StepPackage().Add({.Index = 3, .Condition = "Stage", .ConValue = 4});
  // Stage 2 matches no row and gets an empty one with index 0. Stage 4 meets rows 1 and 3, and the
  // exact Stage row wins. At stage 8 both unlock rows apply, and the first is taken.
  for (const auto& [stage, row] : {std::pair{2, 0}, {4, 3}, {8, 1}}) {
    EXPECT_EQ(Shop().GetAvaliableStepPackageGroup(stage).Index, row);
  }

  Shop().AddStageOnlyPackage(3);
  EXPECT_TRUE(Shop().GetIsStepPackagePurchased(3));
  user->ChangeConceptIndex(2);
  EXPECT_FALSE(Shop().GetIsStepPackagePurchased(3));
}

TEST_F(Records, FromTheSecondStageEveryTutorialStepCountsAsCleared) {
  const Table_Tutorial_Data door{.Index = 4, .Type = E_TutorialType::Open_FrontDoor};
  TableManager::Tutorial().Add(door);
  UserTutorialData& tutorial = user->userTutorialData;
  EXPECT_FALSE(tutorial.IsTutorialCleared(door.Type));
  // The repeated step and the empty row with index 0 leave no trace: the store holds a single 4.
  for (const Table_Tutorial_Data& step : {door, door, {}}) tutorial.AddClearedTutoType(step);
  EXPECT_EQ(store.Get("UserTutorial"), R"({"clearedTutorials":"[4]"})");
  EXPECT_TRUE(tutorial.IsTutorialCleared(door.Type));
  EXPECT_FALSE(tutorial.IsTutorialCleared(E_TutorialType::Guide_WakeupCat));

  user->ChangeConceptIndex(2);
  EXPECT_TRUE(tutorial.IsTutorialCleared(E_TutorialType::Guide_WakeupCat));
}

TEST_F(Records, RouletteSpinsAreFreeFirstAndComeBackOnANewDay) {
  const auto usedAfter = [&](double seconds, int spins) {
    ComeBackAfter(seconds);
    Other().RefreshDailyRouletteStatus();
    for (int i = 0; i < spins; ++i) Other().OnUseDailyRoulette();
    return std::pair{Other().UsedFreeRouletteCount(), Other().UsedADRouletteCount()};
  };
  EXPECT_THAT(usedAfter(29 * kDay, 2), Pair(1, 1));  // 31 March
  EXPECT_THAT(usedAfter(13 * kHour, 1), Pair(1, 2));
  Other().OnPurchaseMembership();
  // This is midnight on 1 April, where the day number falls from 31 to 1 and the counts must still
  // start afresh. With the membership, two of the three spins are free instead of one.
  EXPECT_THAT(usedAfter(kHour, 3), Pair(2, 1));
}

TEST_F(Records, TheDailyStoreAndTheMembershipRewardTurnOverAtMidnight) {
  // Ten in the morning leaves 14 hours to midnight, and the result is 2 seconds less, 50398.
  EXPECT_EQ(Other().RefreshDailyStoreStack(), 14 * kHour - 2);
  EXPECT_FALSE(Other().IsDailyMembershipAvaliable());
  Other().SaveBuyDailyItem({{1, true}});
  Other().OnPurchaseMembership();
  Other().OnDailyMembershipReceived();
  for (const bool isNewDay : {false, true}) {
    // The first round ends at 18:00 on the same day, the second at 02:00 on the next, so the flag
    // is also the expected answer in both checks.
    ComeBackAfter(8 * kHour);
    Other().RefreshDailyStoreStack();
    EXPECT_EQ(Other().DailyStoreItem().empty(), isNewDay);
    EXPECT_EQ(Other().IsDailyMembershipAvaliable(), isNewDay);
  }
}

TEST_F(Records, TheBanksStopAtTheirLimits) {
  for (int i = 0; i < 3; ++i) Other().PiggyBankStepUp();
  for (int i = 0; i < 41; ++i) Other().AddPiggyBackCount();
  // Sixteen in one call are cut to 15, not refused as a whole.
  Other().AddADCostumeCount(16);
  Restart();
  EXPECT_EQ(Other().PiggyBankStep(), 2);
  EXPECT_EQ(Other().PiggyBankCount(), 40);
  EXPECT_EQ(Other().ADCostumeBankCount(), 15);
}

TEST_F(Records, TheCostumeBankReopensOnMondayWithTheNextCostume) {
  Other().OnGetADCostumeReward();
  // From Monday 10:00 the costume waits for the next Monday's midnight, 568800 seconds. The gem
  // waits for tonight's, less one second.
  EXPECT_EQ(Other().GetADCostumeRemainTime(), 7 * kDay - 10 * kHour);
  EXPECT_EQ(Other().GetADGemRemainTime(), 14 * kHour - 1);
  // Six days lead to Sunday, when the bank is still closed, and one more to Monday. The third
  // reopening wraps the costume index from 2 to 0.
  for (const int costume : {1, 2, 0}) {
    Other().OnGetADCostumeReward();
    ComeBackAfter(6 * kDay);
    Other().TryRefreshADCostumeBank();
    EXPECT_TRUE(Other().IsADCostumeBankReceived());
    ComeBackAfter(kDay);
    Other().TryRefreshADCostumeBank();
    EXPECT_EQ(Other().ADCostumeBankClothIndex(), costume);
  }
}

TEST_F(Records, TheCostumeHistoryKeepsWhatWasRemovedOrReset) {
  TableManager::Costume().Add({.Index = 50, .Grade = "Normal"});
  TableManager::Costume().Add({.Index = 51, .Grade = "Unique"});
  EXPECT_EQ(Costumes().AddCostumes({}), -1);
  // The result is the last identifier given out. The two copies of costume 50 get 1 and 2, and
  // costume 51 gets 3; an empty list gives -1.
  EXPECT_EQ(Costumes().AddCostumes({50, 50, 51}), 3);
  Costumes().CostumeLevelUp({1, 50, 1}, 4);
  Costumes().CostumeLevelUp({2, 50, 1}, 5);
  Costumes().CostumeLevelUp({3, 51, 1}, 20);
  EXPECT_FALSE(Costumes().IsCostumeMaxLevel(1));
  EXPECT_TRUE(Costumes().IsCostumeMaxLevel(2));
  EXPECT_FALSE(Costumes().IsCostumeMaxLevel(3));

  Costumes().CostumeReset({2, 50, 6});
  Costumes().RemoveCostumes({1});
  Restart();
  EXPECT_EQ(Costumes().FindCostume(50), 2);
  EXPECT_EQ(Costumes().GetCostumeLevel(50), 1);
  EXPECT_EQ(Costumes().GetCostumeHistoryLevel(50), 6);
  // Identifier 1 is free again after the removal but is not reused: the counter is stored and goes
  // on from 3.
  EXPECT_EQ(Costumes().AddCostume(50, 1, true), 4);
}

TEST_F(Records, AnEmptyCostumeHistoryStartsWithWhatIsOwned) {
  RestartFrom({{"UserCostume",
                R"({"costumeInventoryData":"{\"1\":{\"costumeIndex\":7,\"costumeLevel\":3}}"})"}});
  EXPECT_EQ(Costumes().GetCostumeHistoryLevel(7), 3);
}

}  // namespace
}  // namespace qb
