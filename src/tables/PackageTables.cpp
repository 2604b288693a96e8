/*
 * Looks up package contents, offers and steps by key, and decides whether a shop offer's moment
 * has come by comparing its rows with the player's live counters from the hooks.
 */
#include "tables/PackageTables.h"

#include "engine/base/Strings.h"
#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

// Counters must equal ConValue2 exactly: with 3 the condition holds at a count of 3 and no longer
// at 4.
bool IsTimingMet(const Table_TimingPackage_Data& row, const TableHooks& player) {
  switch (row.Condition) {
    case E_Timing_Condition::WatchInterstitialAd:
      return player.InterstitialAdCount() == row.ConValue2;
    case E_Timing_Condition::WatchRewardAd: return player.RewardAdsCount() == row.ConValue2;
    case E_Timing_Condition::WatchOfflineX2: return player.OfflineRewardCount() == row.ConValue2;
    case E_Timing_Condition::GetBuff: {
      const std::optional<int> buff = ParseNumber<int>(Trim(row.ConValue1));
      // The test of buff comes first because ConValue1 may hold no number; the condition then
      // fails.
      return buff && player.GetUserUpgradeLevel(*buff, player.CurrentStageIndex()) == row.ConValue2;
    }
    // Any other condition counts as met at once.
    default: return true;
  }
}

}  // namespace

std::vector<Table_Package_Data> Table_Package::FindList(int groupId) const {
  return Where([&](const Row& row) { return row.GroupId == groupId; });
}

int Table_TimingPackage::FindItem(int shopIndex) const {
  for (const auto& [index, row] : mapTable) {
    // The rows of one offer are alternatives, so the first that holds is enough.
    if (row.ShopId == shopIndex && IsTimingMet(row, TableManager::Hooks())) return shopIndex;
  }
  return 0;
}

const std::vector<Table_GroupElement_Data>* Table_GroupElement::GetGroupElements(
    int groupIndex) const {
  return Groups().Find(groupIndex);
}

const std::vector<Table_GroupTiming_Data>* Table_GroupTiming::GetGroupTimingData(
    std::string_view conditionType) const {
  // The groups are keyed by the std::string column, so the view is copied into a key.
  return Groups().Find(std::string(conditionType));
}

const std::vector<Table_StepPackage_Data>* Table_StepPackage::GetStepPackageData(
    std::string_view conditionType) const {
  return Groups().Find(std::string(conditionType));
}

std::optional<std::vector<Table_StepPackageElement_Data>>
Table_StepPackageElement::GetStepPackageElementData(int stepGroup) const {
  // An unknown group gives nullopt; a known one gives a copy of its rows.
  if (!Groups().Contains(stepGroup)) return std::nullopt;
  return RowsOf(stepGroup);
}

}  // namespace qb
