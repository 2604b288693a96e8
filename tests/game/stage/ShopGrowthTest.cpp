/*
 * Checks how a shop grows and what is left behind when it is reloaded or exchanged for another.
 * Buy makes purchases directly, LevelsOnOffer reads what can be bought next, and the table rows
 * are edited in place to set up special unlock orders. Customers, auto play, staff, money and
 * sounds are then watched as time runs or as GoToStage loads a shop.
 */
#include "engine/physics/Collider.h"
#include "stage/facilities/FacilityPackageMaker.h"
#include "tests/support/FakeAudioDevice.h"
#include "tests/support/FloorTest.h"
#include "ui/hud/UIManager.h"

namespace qb {
namespace {

using testing::ElementsAre;

struct ShopGrowthTest : FloorTest, Tracked {
  // Of the first shop, to be changed before it is loaded.
  static Table_Stage_Data& Row(int level) {
    // Returns the table's own row, so a change lasts and takes effect at the next load. The row is
    // found through the facility in the stage, which means that a shop must be loaded already.
    return TableManager::Stage().mapTable[TheStage().GetFacilityByLevel(level)->stageData.Index];
  }
  static void Buy(int level) {
    // No money is taken and the cat need not be near. The level at which the facility unlocks is
    // read from its own data.
    const std::int8_t unlockLevel = TheStage().GetFacilityByLevel(level)->stageData.UnlockLevel;
    TheStage().SetPurchasedObject(level, true, false, unlockLevel);
  }
  static std::vector<int> LevelsOnOffer() {
    std::vector<int> levels;
    for (const FacilityBase* facility : TheStage().Facilitys()) {
      // A slot is on offer when it is active but not bought; slots that are still locked are
      // inactive.
      if (facility->IsActiveAndEnabled() && !facility->IsPurchased()) {
        levels.push_back(facility->StageLevel());
      }
    }
    return levels;
  }
  static int CustomerLimit() { return TheStage().StageBaseData().NpcCount; }
  static float InviteTime() { return TableManager::Config_Setting().CustomerInviteCoolTime; }
};

TEST_F(ShopGrowthTest, OnePurchaseBringsItsLinkedAndFreeSlotsSilentlyAndForGood) {
  SkipTo(game, {.level = 6});
  // Level 8 now unlocks with 6, which is already bought, so it is offered beside 7. Levels 9 and
  // 10 wait for 8, and 11 costs nothing.
  Row(8).UnlockLevel = 6;
  Row(9).UnlockLevel = Row(10).UnlockLevel = 8;
  Row(11).ContentType = Table_Stage_Data::kFreeContent;
  GoToStage(game, 1);
  EXPECT_THAT(LevelsOnOffer(), ElementsAre(7, 8));

  int announcements = 0;
  TheStage().facilityAddCallback.Add(this, [&](int) { ++announcements; });
  // Only 7 is bought here, and 8 to 11 come with it. The callback still fires just once.
  Buy(7);
  EXPECT_EQ(announcements, 1);
  // The first pass looks at the running shop, the second at the same shop after a reload, so the
  // linked purchases must be in the save as well.
  for (int load = 0; load < 2; ++load) {
    EXPECT_THAT(LevelsOnOffer(), ElementsAre(12));
    EXPECT_EQ(TheStage().GetLatetsUnlockLevel(), 12);
    for (int level = 7; level <= 11; ++level) {
      EXPECT_TRUE(TheStage().GetFacilityByLevel(level)->IsPurchased()) << level;
    }
    EXPECT_EQ(TheStage().GetPurchasedFacilitys<FacilityPackageMaker>(E_Facility::Product).size(),
              1u);
    GoToStage(game, 1);
  }
}

TEST_F(ShopGrowthTest, CustomersWaitForTheCounterThenComeOneByOneAndEachPayerCallsAnother) {
  SkipTo(game, {.level = kOvenLevel - 1});
  for (int level = kOvenLevel; level < kCounterLevel; ++level) Buy(level);
  // Long enough for the full number of customers to be invited. None may come while there is no
  // counter.
  Run(InviteTime() * static_cast<float>(CustomerLimit()) + 30);
  EXPECT_EQ(game->State().customers, 0);

  Buy(kCounterLevel);
  Buy(kFirstTableLevel);
  // Half an interval shifts the checks to midway between two arrivals, so each count is clear of
  // the moment when it changes.
  Run(InviteTime() / 2);
  // Two rounds beyond the limit show that the number then stays where it is.
  for (int count = 1; count <= CustomerLimit() + 2; ++count) {
    EXPECT_EQ(game->State().customers, std::min(count, CustomerLimit()));
    Run(InviteTime());
  }

  FillUp(Shelf(0));
  FillUp(Shelf(1));
  // With full shelves and staff at the counter, sales can begin. A customer who has paid calls the
  // next one while still in the shop, which takes the count above the limit.
  Counter().hasStaff = true;
  EXPECT_TRUE(game->StepUntil([] { return Floor().CurrentCustomerCount() > CustomerLimit(); }, 60));
}

TEST_F(ShopGrowthTest, AutoPlayTakesUpWhatIsBoughtOnALaterStageAndPaysForNothing) {
  SkipTo(game, {.level = kCounterLevel, .money = 50});
  UserData::Instance()->OpenNewStage(2);
  GoToStage(game, 2);
  UserData::Instance()->OnGetMoney();
  TheStage().SetPlayerStartPoint();
  Run(1);

  // The cat stands where money would be taken for the next facility. Auto play must not spend the
  // 50 from there.
  StandOn(*TheStage().GetFacilityByLevel(TheStage().GetLatetsUnlockLevel()), "purchase");
  UIManager::Instance()->AutoPlay(true);
  Run(5);
  EXPECT_EQ(Purse(), 50);

  const FacilityCounter& counter = First<FacilityCounter>();
  while (!counter.IsPurchased()) Buy(TheStage().GetLatetsUnlockLevel());
  // The counter was bought after auto play was switched on, so goods on it show that auto play
  // noticed the new facility.
  EXPECT_TRUE(
      game->StepUntil([&] { return counter.ProductsStacker().front()->CanPop(kAnyKind); }, 60));
}

TEST_F(ShopGrowthTest, TheCatStartsOnNoSpotInAnyShop) {
  SkipTo(game, {.stage = 3});
  for (const auto& [stage, row] : TableManager::Stage_Base().mapTable) {
    GoToStage(game, stage);
    // Taken after each load, since the cat's starting place belongs to the shop.
    const ColliderShape& cat = TheCat().GetNode().GetComponent<Collider>()->Shape();
    for (const FacilityBase* facility : TheStage().Facilitys()) {
      for (const auto& [name, trigger] : facility->Spots()) {
        EXPECT_FALSE(trigger->collider->Shape().Overlaps(cat))
            << "stage " << stage << ", level " << facility->StageLevel() << ": " << name;
      }
    }
  }
}

TEST_F(ShopGrowthTest, TheArrowToTheNextPurchaseStaysInItsShop) {
  SkipTo(game, {.stage = 2, .level = kCounterLevel});
  EXPECT_TRUE(game->State().guide);
  GoToStage(game, 1);
  EXPECT_FALSE(game->State().guide);
}

TEST_F(ShopGrowthTest, ARestoreInTheThickOfWorkTakesNothingOverFromTheFloor) {
  SkipTo(game, {.money = 7, .stockers = 2, .hasPostsStaffed = true});
  const int staff = game->State().staff;
  Counter().PushMoney(100, false);
  // The copy is made with 7 in the purse and 100 on the pile, before the shop gets busy.
  const std::string copy = UserData::Instance()->GetAllUserData();

  StandOn(Counter(), "money");
  // Waits for the worst moment: customers inside and a bill in flight. After the restore that bill
  // must be back on the pile, the customers gone and the staff neither lost nor doubled.
  ASSERT_TRUE(game->StepUntil([] { return Visitors() > 0 && Counter().Money().IsPoping(); }, 300));
  ASSERT_TRUE(UserData::Instance()->RestoreAllUserData(copy));
  Floor().ShowFullLoading(0.5f, true);
  Floor().InitStage(false);
  FinishLoading(game);
  EXPECT_EQ(Purse(), 7);
  EXPECT_EQ(Counter().Money().Value(), 100);
  EXPECT_EQ(Visitors(), 0);
  EXPECT_EQ(game->State().staff, staff);
}

TEST_F(ShopGrowthTest, NoLoopOfTheOldShopPlaysOnInTheNext) {
  FakeAudioDevice speakers;
  // Lists the looping sounds only, so short effects that happen to be playing do not matter.
  const auto loops = [&] {
    std::vector<std::string> clips;
    for (const auto& [voice, sound] : speakers.voices) {
      if (sound.loop) clips.push_back(sound.address);
    }
    return clips;
  };
  SkipTo(game, {.level = kFirstTableLevel, .money = 1'000'000});
  // One round picks up money at the counter, the other pays for the next facility. Each starts a
  // loop of its own, and the stage is left while it plays.
  for (const int level : {kCounterLevel, kFirstTableLevel + 1}) {
    GoToStage(game, 1);
    Counter().PushMoney(1000, false);
    Counter().Money().StartLaying(0);
    // Counted before the cat steps on the spot, so a rise can only come from what it does there.
    const size_t before = loops().size();
    StandOn(*TheStage().GetFacilityByLevel(level), level == kCounterLevel ? "money" : "purchase");
    ASSERT_TRUE(game->StepUntil([&] { return loops().size() > before; }, 3));

    GoToStage(game, 2);
    EXPECT_THAT(loops(), ElementsAre(testing::HasSubstr("BGM")));
  }
}

}  // namespace
}  // namespace qb
