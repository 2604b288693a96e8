/*
 * Holds the tables of prices, upgrades, offers and orders to the rules by which the game reads
 * them. CheckEconomy runs the lot: the buff tabs and bills once for each stage, the other tables
 * once as a whole. A broken rule is noted at the line of its row and the walk goes on, so one run
 * shows them all. Only the tab check gives up early, where it would otherwise read a buff that
 * isn't there.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "tables/TableManager.h"
#include "tools/content-check/Checks.h"
#include "tools/content-check/Inspection.h"

namespace qb {
namespace {

constexpr int kMostBillsOfASale = 60;
constexpr int kRowsOfATab = 3;

// With a default of 5 s, a Value1 of 4.5 breaks the first rule, but is cut to 4 and leaves 1 s, so
// the second holds. A Value1 of 5 breaks only the second.
void CheckTimeUpgrade(Inspection& inspection, const Place& place,
                      const Table_FacilityUpgrade_Data& step) {
  const float time = TableManager::Facility().Find(step.FacilityIndex).ProductTimeDefault;
  inspection.Expect(step.Value1 == std::trunc(step.Value1), place,
                    "a time upgrade is cut to whole seconds");
  inspection.Expect(time - std::trunc(step.Value1) > 0, place,
                    "this leaves nothing of the facility's {} s", time);
}

void CheckFacilityUpgrades(Inspection& inspection) {
  using enum E_Facility_Upgrade;
  std::map<std::pair<int, int>, float> effects;  // so far, by stage and line
  for (const auto& [index, step] : TableManager::FacilityUpgrade().mapTable) {
    const Place place = inspection.Row(TableManager::FacilityUpgrade(), index);
    const E_Facility_Upgrade type = step.FacilityUpgradeType1;
    inspection.Expect(step.FacilityUpgradePrice > 0, place, "an upgrade needs a price");
    // These rows answer only for their price. Skipping them here also keeps their Value1 out of
    // the effects that the next row is measured against.
    if (type == CounterNpcEmploy) continue;
    // Stores this row's effect and takes out the one before it, which is 0 for the first row of a
    // line. Effects of 1, 3, 2 fail at the third row, as 2 is not above 3.
    const float before = std::exchange(effects[{step.StageIndex, step.IndexGroup}], step.Value1);
    inspection.Expect(step.Value1 > before, place,
                      "a row holds its level's total effect, which must be above {}", before);
    if (type == ProductTimeDown || type == CounterTimeDown)
      CheckTimeUpgrade(inspection, place, step);
  }
}

void CheckUpgradeTab(Inspection& inspection, int stage, E_BuffTarget target) {
  const Table_Upgrade& table = TableManager::Upgrade();
  const auto tab = table.Finds(stage, target);
  for (const auto& [buff, levels] : tab) {
    // Starts again for each buff, so a first level must be above 0.
    float before = 0;
    for (const Table_Upgrade_Data& level : levels) {
      inspection.Expect(level.Value > before, inspection.Row(table, level.Index),
                        "a row holds its level's total effect, which must be above {}", before);
      before = level.Value;
    }
  }

  // The return protects the step to the third buff below, which would run past the end of a
  // shorter tab.
  if (!inspection.Expect(tab.size() >= kRowsOfATab, inspection.Header(table),
                         "the {} tab of stage {} needs {} buffs", EnumName(target), stage,
                         kRowsOfATab)) {
    return;
  }
  const auto& [third, levels] = *(tab.begin() + 2);
  const bool isHiring = TableManager::Buff().Find(third).BuffGroup == E_BuffGroup::NpcHireStaff;
  // Holds for the player's tab whatever comes third there.
  inspection.Expect(target != E_BuffTarget::Staff || isHiring,
                    inspection.Row(table, levels.front().Index),
                    "hiring must come third on the staff tab");
}

// Takes the largest value and not the sum, because a row holds its level's total: 1, 2 and 4 make
// a bonus of 4. Without such a row it is 0.
int TopPriceBonus(int stage, E_Facility_Upgrade type) {
  float bonus = 0;
  for (const auto& [index, step] : TableManager::FacilityUpgrade().mapTable) {
    if (step.StageIndex == stage && step.FacilityUpgradeType1 == type) {
      bonus = std::max(bonus, step.Value1);
    }
  }
  return static_cast<int>(bonus);
}

// The dearest sales are a diner's largest order and a box, with every price upgrade bought.
void CheckBills(Inspection& inspection, const Table_Stage_Base_Data& stage) {
  using enum E_Facility_Upgrade;
  // A meal is one pizza and one coke, each at its own top price.
  const int meal = stage.PizzaPrice + TopPriceBonus(stage.Index, ProductPriceWeightUpPizza) +
                   stage.CokePrice + TopPriceBonus(stage.Index, ProductPriceWeightUpCoke);
  const int box = stage.PizzaBoxPrice + TopPriceBonus(stage.Index, ProductPriceWeightUp);
  // A rate of 0 would divide by zero below, so anything under 1 counts as 1.
  const int rate = std::max(TableManager::Config_Setting().MoneyStackRate, 1);
  // With a meal at 12, a largest order of 4, a box at 40 and a rate of 1, this is 48 bills. The
  // division drops the remainder, so 121 at a rate of 2 is still 60 and passes.
  const int bills = std::max(meal * LargestOrder(), box) / rate;
  inspection.Expect(bills <= kMostBillsOfASale, inspection.Setting("MoneyStackRate"),
                    "a sale on stage {} comes as {} bills, and {} is the most", stage.Index, bills,
                    kMostBillsOfASale);
}

void CheckOffers(Inspection& inspection) {
  for (const auto& [index, offer] : TableManager::Shop().mapTable) {
    const Place place = inspection.Row(TableManager::Shop(), index);
    inspection.Expect(index >= 2, place, "an offer's Index must be 2 or more");
    // An offer that is switched off may go without one.
    inspection.Expect(!offer.IsEnabled || !offer.TierGroup.empty(), place,
                      "nobody sees an offer without a TierGroup");
    inspection.Expect(offer.ConceptId == kEveryStage ||
                          TableManager::Stage_Base().mapTable.Contains(offer.ConceptId),
                      place, "ConceptId {} is neither a stage nor {}", offer.ConceptId,
                      kEveryStage);
    // ItemId is a key of Package only for this type, so other offers pass.
    inspection.Expect(offer.ItemType != E_Shop_Type::Package ||
                          !TableManager::Package().FindList(offer.ItemId).empty(),
                      place, "package {} has no contents", offer.ItemId);
  }
}

void CheckCustomers(Inspection& inspection) {
  for (const auto& [index, row] : TableManager::NPC().mapTable) {
    const bool orders = row.Type == E_NPC::Customer || row.Type == E_NPC::Car;
    // MaxStack itself is never ordered: 1 and 4 allow orders of 1 to 3, while 1 and 1 allow none
    // and fail. LargestOrder counts in the same way.
    inspection.Expect(!orders || (row.MinStack >= 1 && row.MinStack < row.MaxStack),
                      inspection.Row(TableManager::NPC(), index),
                      "an order is from MinStack, at least 1, to below MaxStack");
  }
}

}  // namespace

void CheckEconomy(Inspection& inspection) {
  CheckFacilityUpgrades(inspection);
  for (const auto& [stage, base] : TableManager::Stage_Base().mapTable) {
    CheckUpgradeTab(inspection, stage, E_BuffTarget::Player);
    CheckUpgradeTab(inspection, stage, E_BuffTarget::Staff);
    CheckBills(inspection, base);
  }
  inspection.Expect(TableManager::OfflineReward().Find(1).RewardMoney > 0,
                    inspection.Row(TableManager::OfflineReward(), 1),
                    "every opened stage reads the row with key 1, which must pay something");
  CheckOffers(inspection);
  CheckCustomers(inspection);
}

}  // namespace qb
