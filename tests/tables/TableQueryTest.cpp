/*
 * Runs the tables' lookups on a few rows added by hand, without files. Filled puts rows into one
 * of the tables that TableManager hands out, and the fixture's hooks stand for the state of the
 * player: stage, goods, purchases and counters. Tests change the hooks between two calls to see
 * which answers follow at once. Many queries return rows in the order they were added, so rows are
 * often listed out of numerical order on purpose.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Random.h"
#include "tests/tables/TestTables.h"

namespace qb {
namespace {

using testing::ElementsAre;
using testing::Key;

// GoogleTest builds a new fixture for every test, so rows and hooks from one test don't reach the
// next.
struct TableQuery : testing::Test, TestTables {};

template <class SomeTable>
SomeTable& Filled(SomeTable& table, std::initializer_list<typename SomeTable::Row> rows) {
  // Add returns false for a key it already has, so a slip in a test's own rows shows here.
  for (const auto& row : rows) EXPECT_TRUE(table.Add(row));
  return table;
}

template <class Row>
std::vector<int> Indexes(const std::vector<Row>& rows) {
  std::vector<int> indexes;
  indexes.reserve(rows.size());
  for (const Row& row : rows) indexes.push_back(row.Index);
  return indexes;
}

TEST_F(TableQuery, StageQueriesFollowTheCurrentStageInFileOrder) {
  const auto& slots =
      Filled(TableManager::Stage(), {{.Index = 9, .StageIndex = 1, .FacilityPoint = 30},
                                     {.Index = 5, .StageIndex = 2, .FacilityPoint = 7},
                                     {.Index = 2, .StageIndex = 1, .FacilityPoint = 70}});
  const auto& upgrades =
      Filled(TableManager::FacilityUpgrade(),
             {{1, 1, 12, 100}, {2, 1, 7, 100}, {3, 2, 7, 100}, {4, 1, 12, 100}, {5, 1, 3, 101}});
  // Row 9 was added before row 2, and the result is not sorted.
  EXPECT_THAT(Indexes(slots.GetStageData()), ElementsAre(9, 2));
  EXPECT_EQ(slots.TotalFacilityPoint(), 100);
  EXPECT_THAT(Indexes(upgrades.FindGroup(12)), ElementsAre(1, 4));
  // Both keys have rows on stage 1, and 12 comes first because it was met first. Group 12 has two
  // rows but appears once. Row 5 belongs to facility 101.
  EXPECT_THAT(upgrades.FindFacilityIndex(100), ElementsAre(Key(12), Key(7)));
  EXPECT_THAT(upgrades.GetIndexGroup(1), ElementsAre(12, 7, 3));

  // No reload is needed: the stage is read when the query is made.
  hooks.stage = 2;
  EXPECT_EQ(slots.TotalFacilityPoint(), 7);
  EXPECT_TRUE(upgrades.FindGroup(12).empty());
}

TEST_F(TableQuery, AStageWithoutRewardsDiffersFromOneWithoutProgressRewards) {
  // The second number is the stage and the third the kind of reward: 1 for progress, 2 for a
  // facility, 3 for a product.
  const auto& rewards = Filled(TableManager::StageReward(),
                               {{1, 1, 1, 90}, {2, 3, 2}, {3, 1, 1, 10}, {4, 3, 2}, {5, 1, 3}});
  EXPECT_THAT(Indexes(rewards.GetStageProgressRewards(1).value()), ElementsAre(1, 3));
  // Stage 3 has rewards but none for progress, which gives an empty list. Stage 4 has no rows at
  // all, which gives no list.
  EXPECT_TRUE(rewards.GetStageProgressRewards(3).value().empty());
  EXPECT_FALSE(rewards.GetStageProgressRewards(4));
  // Rows 2 and 4 both fit and the first is taken. Where nothing fits, the result is a row of
  // zeros, as in the next line.
  EXPECT_EQ(rewards.GetStageFacilityReward(3).Index, 2);
  EXPECT_EQ(rewards.GetStageProductReward(3).Index, 0);
  EXPECT_THAT(rewards.GetStageRewards(1).value(), ElementsAre(1, 3, 5));
}

TEST_F(TableQuery, ProductLevels) {
  const auto& prices =
      Filled(TableManager::ProductPrice(), {{5, 0, 10, 1}, {5, 1, 20, 2}, {5, 3, 40, 4}});
  EXPECT_EQ(prices.GetMaxLevel(6), -1);
  EXPECT_EQ(prices.GetProductProfit(5, 1), 20);
  // Level 3 has a row, but level 2 is missing before it, and neither has a price.
  for (const int level : {-1, 2, 3}) EXPECT_EQ(prices.GetProductPrice(5, level), 0) << level;

  const auto& jumps =
      Filled(TableManager::ProductJump(), {{1, 2, 1.5f, 1, 0}, {2, 3, 2, 1, 5}, {3, 9, 2, 1, 5}});
  EXPECT_EQ(jumps.GetJumpValue(2), 1.5f);
  // Without a row for the level, the jump value is 1, which leaves a product unchanged.
  EXPECT_EQ(jumps.GetJumpValue(4), 1);
  EXPECT_EQ(jumps.GetRewardData(4), std::pair(-1, -1));
  EXPECT_EQ(jumps.GetPreviousRewardLevel(8), 3);
  EXPECT_EQ(jumps.GetPreviousRewardLevel(2), 1);
  // Level 2 is passed over, because its row ends in a reward of 0.
  EXPECT_EQ(jumps.GetNextRewardLevel(5, 1), 3);
  // The jump at level 9 doesn't count, since product 5 has no levels that high. The lowest int in
  // the next line must be handled without overflow or a count up from there.
  EXPECT_EQ(jumps.GetNextRewardLevel(5, 4), -1);
  EXPECT_EQ(jumps.GetNextRewardLevel(5, std::numeric_limits<int>::min()), 3);
}

TEST_F(TableQuery, BuffsAndTheirUpgrades) {
  const auto& buffs =
      Filled(TableManager::Buff(), {{.Index = 8, .BuffGroup = E_BuffGroup::PlayerSpeed},
                                    {.Index = 4, .BuffGroup = E_BuffGroup::PlayerSpeed}});
  // Two buffs share the group and the first added wins, not the lower index.
  EXPECT_EQ(buffs.GetBuffIndex(E_BuffGroup::PlayerSpeed), 8);
  EXPECT_EQ(buffs.GetBuffIndex(E_BuffGroup::None), -1);
  const auto& offers = Filled(TableManager::RewardAD(),
                              {{.Index = 1, .RewardIndex = 4}, {.Index = 2, .RewardIndex = 8}});
  // Offer 1 rewards buff 4, which is of the same group, but the search goes by the group's first
  // buff, 8.
  EXPECT_EQ(offers.FindBuff(E_BuffGroup::PlayerSpeed).Index, 2);

  const auto& upgrades =
      Filled(TableManager::Upgrade(), {{1, 1, 8, 1, 10, 0, 0, E_BuffTarget::Player},
                                       {2, 2, 8, 7, 20, 0, 0, E_BuffTarget::Player},
                                       {3, 1, 4, 1, 30, 0, 0, E_BuffTarget::Player},
                                       {4, 1, 8, 2, 40, 0, 0, E_BuffTarget::Player},
                                       {5, 1, 6, 1, 50, 0, 0, E_BuffTarget::Staff}});
  // A row of zeros comes first and then the rows of buff 8 from both stages. An unknown buff gets
  // no such leading row.
  EXPECT_THAT(Indexes(upgrades.GetBuffList(8)), ElementsAre(0, 1, 2, 4));
  EXPECT_TRUE(upgrades.GetBuffList(9).empty());
  EXPECT_THAT(upgrades.Finds(1, E_BuffTarget::Player), ElementsAre(Key(8), Key(4)));
  // The level is a position among the rows of that stage and buff, starting at 0, not the number
  // in the row: stage 2 has a single row, marked 7, and it answers to level 0. Stage 1 has rows 1
  // and 4, so position 1 gives 40 and position 2 is past the end.
  EXPECT_EQ(upgrades.GetBuffValue(2, 8, 0), 20);
  EXPECT_EQ(upgrades.GetBuffValue(1, 8, 1), 40);
  EXPECT_EQ(upgrades.GetBuffValue(1, 8, 2), 0);
  EXPECT_EQ(upgrades.GetBuffValue(1, 8, -1), 0);
}

TEST_F(TableQuery, BuffAmountsReadByTheirValueType) {
  const auto buff = [](int valueType) { return Table_Buff_Data{.ValueType = valueType}; };
  EXPECT_EQ(buff(0).GetBuffedString(3), "+3");
  // Type 0 drops the plus sign at zero, while type 2 keeps its minus even there.
  EXPECT_EQ(buff(0).GetBuffedString(0), "0");
  EXPECT_EQ(buff(1).GetBuffedString(2.3f), "+2.3%");
  EXPECT_EQ(buff(2).GetBuffedString(0), "-0%");
  EXPECT_EQ(buff(2).GetBuffValueString(0), "0%");
  EXPECT_EQ(buff(3).GetBuffedString(1), "");
}

TEST_F(TableQuery, ItemsCountOnTheirStageOrOnAll) {
  const auto& items = Filled(TableManager::Item(), {{30, E_Item::Auto, 99},
                                                    {10, E_Item::Auto, 2},
                                                    {20, E_Item::Auto, 3},
                                                    {40, E_Item::Deco, 3}});
  // The last number is the stage, and 99 stands for all of them. Item 10 is for stage 2 and item
  // 40 is of another kind.
  EXPECT_THAT(items.GetItemID(3, E_Item::Auto), ElementsAre(30, 20));
  hooks.goods = {{10, 1}, {20, 0}};
  EXPECT_TRUE(items.HasItem(2, E_Item::Auto));
  // Item 20 is known but held zero times, and item 30 has no entry in the goods. Neither counts as
  // held.
  EXPECT_FALSE(items.HasItem(3, E_Item::Auto));
}

TEST_F(TableQuery, ATimedOfferComesWhileItsCounterStandsAtTheValue) {
  using enum E_Timing_Condition;
  // The text names the buff whose upgrade level is compared, 8 in row 2. "fast" is not a number,
  // so row 5 is not offered, even with a value of 0.
  const auto& timings = Filled(TableManager::TimingPackage(), {{1, 5, WatchInterstitialAd, "", 5},
                                                               {2, 6, GetBuff, "8", 2},
                                                               {3, 7, WatchRewardAd, "", 3},
                                                               {4, 7, FirstStage},
                                                               {5, 8, GetBuff, "fast", 0},
                                                               {6, 9, WatchOfflineX2, "", 1}});
  const auto offered = [&] {
    std::vector<int> offers;
    for (int shopIndex = 4; shopIndex <= 9; ++shopIndex) {
      if (const int found = timings.FindItem(shopIndex)) offers.push_back(found);
    }
    return offers;
  };
  // Only offer 7 comes at the start. It has two rows and one is enough: its reward ads are not at
  // 3, but the condition of the first stage holds.
  EXPECT_THAT(offered(), ElementsAre(7));
  hooks.interstitialAds = 5;
  hooks.upgradeLevels[8] = 2;
  hooks.offlineRewards = 1;
  EXPECT_THAT(offered(), ElementsAre(5, 6, 7, 9));
  // The counter must equal the value, so going from 5 to 6 withdraws offer 5.
  hooks.interstitialAds = 6;
  EXPECT_THAT(offered(), ElementsAre(6, 7, 9));
}

TEST_F(TableQuery, CachedListsTellAnAbsentKey) {
  const auto& timings =
      Filled(TableManager::GroupTiming(), {{3, 1, "Stage"}, {1, 1, "stage"}, {2, 1, "Stage"}});
  // Keys are told apart by case, so row 1 under "stage" is left out.
  EXPECT_THAT(Indexes(*timings.GetGroupTimingData("Stage")), ElementsAre(3, 2));
  EXPECT_EQ(timings.GetGroupTimingData("NotEnoughGem"), nullptr);

  // Asking before there are rows must not leave an empty list behind that hides the ones added
  // next.
  EXPECT_TRUE(TableManager::StartPopup().GetStartPopupData(3).empty());
  const auto& popups = Filled(TableManager::StartPopup(),
                              {{.Index = 1, .TierGroup = 2}, {.Index = 2, .TierGroup = 1}});
  EXPECT_THAT(Indexes(popups.GetStartPopupData(2)), ElementsAre(1));
  // No popup is for group 3, and the answer falls back on the one for group 1.
  EXPECT_THAT(Indexes(popups.GetStartPopupData(3)), ElementsAre(2));
}

TEST_F(TableQuery, CostumesGrowByLevel) {
  Table_Costume_Data costume{.Index = 1,
                             .Grade = "Rare",
                             .InitValue = 10,
                             .AddValue = 2,
                             .RareInitValue = 5,
                             .RareAddValue = 1,
                             .UniqueInitValue = 8,
                             .UniqueAddValue = 3};
  // Levels below the first count as the first, so nothing is subtracted.
  EXPECT_THAT(costume.GetBuffValuesByLevel(-4), ElementsAre(10, 5, 8));
  // At level 6 the first value has grown five times, 10 + 5 * 2 = 20, but the others only twice: 5
  // + 2 * 1 = 7 and 8 + 2 * 3 = 14.
  EXPECT_THAT(costume.GetBuffValuesByLevel(6), ElementsAre(20, 7, 14));
  costume.RareInitValue = 0;
  // Without a rare value the unique one is dropped as well, although its initial value is still 8.
  EXPECT_THAT(costume.GetBuffValuesByLevel(3), ElementsAre(14, 0, 0));

  // The upgrade costs are looked up by the costume's grade, so the costume has to be in its table
  // first.
  TableManager::Costume().Add(costume);
  const auto& costs = Filled(TableManager::CostumeUpgrade(),
                             {{1, "Rare", 0, 3}, {2, "Normal", 0, 100}, {3, "Rare", 0, 5}});
  EXPECT_EQ(costs.GetTotalCardQuantity(1, 0), 1);
  // One card for the costume itself, then 3 and 5 for the two rows of grade Rare. The row of grade
  // Normal is left out, and a level past the last row gives 0.
  EXPECT_EQ(costs.GetTotalCardQuantity(1, 2), 9);
  EXPECT_EQ(costs.GetTotalCardQuantity(1, 3), 0);
}

TEST_F(TableQuery, ACostumesOddsAreItsWeightOverTheTotal) {
  Random random(1);
  const auto& draws =
      Filled(TableManager::GachaRatio(),
             {{1, 1, 100, 0}, {2, 1, 200, 1}, {3, 1, 300, 0}, {4, 1, 400, 3}, {5, 2, 500, 0}});
  std::map<int, int> wins;
  for (int i = 0; i < 4000; ++i) ++wins[draws.RunCostumeGacha(1)];
  // Costumes 100 and 300 have a weight of zero and must not be drawn even once.
  EXPECT_THAT(wins, ElementsAre(Key(200), Key(400)));
  // A weight of 1 in a total of 4 makes 1000 of 4000 draws. The standard deviation is about 27, so
  // 120 leaves ample room, and the fixed seed makes the count repeatable.
  EXPECT_NEAR(wins[200], 1000, 120);
  // All weights of group 2 are zero and group 3 has no rows. Both give -1.
  EXPECT_EQ(draws.RunCostumeGacha(2), -1);
  EXPECT_EQ(draws.RunCostumeGacha(3), -1);
}

// The shop's display rules.

using Offer = Table_Shop_Data;

Offer AnOffer(int index, E_Shop_Category category = E_Shop_Category::None, int stage = 1) {
  return {.Index = index,
          .Category = category,
          .TierGroup = {1, 2},
          .ConceptId = stage,
          .IsEnabled = true};
}

TEST_F(TableQuery, AnOfferIsListedOnlyWhenItPassesEveryRule) {
  using enum E_Logical;
  using enum E_Limited_Type;
  constexpr int kHeld = 6004, kSpent = 6021, kBought = 50;
  hooks.goods = {{kHeld, 1}, {kSpent, 0}};
  hooks.purchases = {{kBought, 1}};
  // Fills in whatever a case leaves open, so that a case can fail only by the rule it names. The
  // shop is a local one with a single row, and no case sees the offer of another.
  const auto isListed = [](Offer offer, std::vector<int> groups = {2, 1}) {
    offer.TierGroup = std::move(groups);
    offer.IsEnabled = true;
    if (offer.ConceptId == 0) offer.ConceptId = kEveryStage;
    Table_Shop shop("Shop");
    shop.Add(offer);
    return !shop.UpdateShopData(offer.ListType()).empty();
  };
  EXPECT_TRUE(isListed({}));
  // One shared group is enough, but 2 and 3 alone don't include the player's.
  EXPECT_FALSE(isListed({}, {2, 3}));
  EXPECT_FALSE(isListed({}, {}));

  // Display lists go by the goods held: And needs them all and fails when empty, Or needs one.
  // With NotDisplay and And, a single held item already hides the offer. Without an operator both
  // lists are ignored. A Count limit compares the goods held with LimitedCount, where 0 means no
  // limit, but for an offer that was bought one purchase is enough, even with a limit of 5. Daily
  // compares the number of purchases. Weekly limits and step rolls are not held back.
  const std::pair<Offer, bool> cases[] = {
      {{.ConceptId = 1}, true},
      {{.ConceptId = 2}, false},
      {{.DisplayLogical = And, .DisplayValue = {kHeld}}, true},
      {{.DisplayLogical = And, .DisplayValue = {kHeld, kSpent}}, false},
      {{.DisplayLogical = And}, false},
      {{.DisplayLogical = Or, .DisplayValue = {kSpent, kHeld}}, true},
      {{.DisplayLogical = Or, .DisplayValue = {kSpent}}, false},
      {{.NotDisplayLogical = And, .NotDisplayValue = {kSpent, kHeld}}, false},
      {{.NotDisplayLogical = Or, .NotDisplayValue = {kSpent}}, true},
      {{.NotDisplayValue = {kHeld}, .DisplayValue = {kSpent}}, true},
      {{.ItemId = kSpent, .LimitedType = Count, .LimitedCount = 1}, true},
      {{.ItemId = kHeld, .LimitedType = Count, .LimitedCount = 1}, false},
      {{.ItemId = kHeld, .LimitedType = Count}, true},
      {{.Index = kBought, .LimitedType = Count, .LimitedCount = 5}, false},
      {{.Index = kBought, .LimitedType = Daily, .LimitedCount = 2}, true},
      {{.Index = kBought, .LimitedType = Daily, .LimitedCount = 1}, false},
      {{.Index = kBought, .LimitedType = Weekly, .LimitedCount = 1}, true},
      {{.Index = kBought,
        .Category = E_Shop_Category::StepRoll,
        .LimitedType = Daily,
        .LimitedCount = 1},
       true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(isListed(cases[i].first), cases[i].second) << "case " << i;
  }
  // Once they have expired, earlier purchases no longer use up the daily limit.
  hooks.arePurchasesExpired = true;
  EXPECT_TRUE(isListed({.Index = kBought, .LimitedType = Daily, .LimitedCount = 1}));
}

TEST_F(TableQuery, TheShopKeepsOneFilteredList) {
  using enum E_Shop_Category;
  Offer disabled = AnOffer(9);
  disabled.IsEnabled = false;
  auto& shop =
      Filled(TableManager::Shop(),
             {AnOffer(2, VIP, 2), AnOffer(3, VIP), AnOffer(4, VIP), AnOffer(5, StagePackage),
              AnOffer(6, StagePackage), AnOffer(7, AdPackage, kEveryStage),
              AnOffer(8, AdSkipTicket), disabled, AnOffer(10, None, 0)});
  // Offer 2 is for another stage and 9 is disabled. Of the VIP offers only the first is kept, of
  // the stage packages both. Offer 8 belongs to the list of items.
  EXPECT_THAT(Indexes(shop.GetPackeItemList()), ElementsAre(3, 5, 6, 7));
  // Offer 7 is in the list, but the lookup wants the very stage, and one for every stage doesn't
  // match 1.
  EXPECT_EQ(shop.GetPackageItem(1, AdPackage, false).Index, 0);

  EXPECT_THAT(Indexes(shop.UpdateShopData(ShopType::Item)), ElementsAre(8));
  // The call above replaced the list of packages with that of items, so nothing is found. With
  // true, the next line finds a package again, the later of the two.
  EXPECT_EQ(shop.GetPackageItem(1, StagePackage, false).Index, 0);
  EXPECT_EQ(shop.GetPackageItem(1, StagePackage, true).Index, 6);

  hooks.stage = 0;
  // Drops the filtered list but not the rows, so that the next call filters for stage 0.
  shop.ClearData();
  EXPECT_THAT(Indexes(shop.GetPackeItemList()), ElementsAre(7));
  EXPECT_TRUE(shop.UpdateShopData(ShopType::StepRoll).empty());
}

TEST_F(TableQuery, TheStepRollOpensStepByStepAndStartsAgain) {
  constexpr auto kStep = E_Shop_Category::StepRoll;
  const auto& shop =
      Filled(TableManager::Shop(), {{.Index = 21, .Category = kStep, .OrderIndex = 1},
                                    {.Index = 23, .Category = kStep, .OrderIndex = 3},
                                    AnOffer(30)});
  // The result is the step's own order plus one, whether or not a row has that order. The last
  // step gives 0, as do unknown offers and those that are not steps.
  EXPECT_EQ(shop.GetStepRollOpen(21), 2);
  for (const int index : {0, 23, 30, 99}) EXPECT_EQ(shop.GetStepRollOpen(index), 0) << index;
  // Neither step is enabled or has a tier group, yet both are listed: the display rules are not
  // applied here.
  EXPECT_THAT(Indexes(shop.StepRollData()), ElementsAre(21, 23));
  EXPECT_EQ(shop.GetPurchaseKey("vip"), "quillbox_aos_vip");
}

}  // namespace
}  // namespace qb
