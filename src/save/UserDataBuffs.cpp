// UserData's buffs, upgrade levels and offline-income levels.

#include <algorithm>

#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {

// Sums the upgrade and advertisement buffs, and adds the bought one only where its stage fits.
// With an upgrade of 1.5, a boost of 2 and a purchase of 3 for stage 2, the result is 6.5 on stage
// 2 and 3.5 on any other.
float UserData::GetBuff(BuffId buff) const {
  const float sum =
      ValueOr(currentUserUpgradeBuffs, buff.index) + ValueOr(currentBoostAdsBuffs, buff.index);
  const auto [bought, stage] = ValueOr(currentUserShopBuffs, buff.index);
  const bool appliesHere = stage == kEveryStage || stage == currentStageIndex;
  return appliesHere ? sum + static_cast<float>(bought) : sum;
}

int UserData::GetWholeBuff(BuffId buff) const {
  using Limits = std::numeric_limits<int>;
  // Clamped as double, because float can't hold the largest int: it rounds 2147483647 up to
  // 2147483648, and casting that would overflow. The cast drops the fraction, so 2.9 becomes 2.
  return static_cast<int>(std::clamp<double>(GetBuff(buff), Limits::min(), Limits::max()));
}

// The total is worked out at the moment of the call, so change the maps first and invoke
// afterwards.
void UserData::BuffInvoke(BuffId type) const {
  const auto listeners = _buffChangeCallbacks.find(type.index);
  if (listeners != _buffChangeCallbacks.end()) listeners->second.Raise(GetWholeBuff(type));
}

void UserData::BuffAllInvoke() const {
  for (const EnumMember& group : EnumMembers<E_BuffGroup>()) {
    BuffInvoke(static_cast<E_BuffGroup>(group.value));
  }
}

// A second boost of the same type replaces the first: 2 and then 3 gives 3, not 5. Unlike the shop
// buffs, boosts are not stored here.
void UserData::AddAdsBuff(E_BuffGroup buffType, int buffValue) {
  currentBoostAdsBuffs[BuffId(buffType).index] = static_cast<float>(buffValue);
  BuffInvoke(buffType);
}

void UserData::RemoveBoostBuff(E_BuffGroup buffType) {
  currentBoostAdsBuffs.erase(BuffId(buffType).index);
  BuffInvoke(buffType);
}

void UserData::AddShopBuff(int buffid, int buffvalue, int stage) {
  // A buffid that is already present keeps its first value and stage.
  currentUserShopBuffs.try_emplace(buffid, buffvalue, stage);
  BuffInvoke(buffid);
  Store(SaveKeys::kShopBuffs);
}

// Rebuilds the upgrade buffs from the levels of the current stage and drops the advertisement
// boosts, so currentStageIndex and _userUpgradeData must be set beforehand. Listeners hear nothing
// of it until BuffAllInvoke is called.
void UserData::SetAllBuff() {
  currentUserUpgradeBuffs.clear();
  currentBoostAdsBuffs.clear();
  for (const auto& [buffIndex, levels] : _userUpgradeData) {
    const int level = ValueOr(levels, currentStageIndex);
    // Level 0 means not bought, and would ask the table for level -1.
    if (level > 0) TakeUpUpgrade(buffIndex, currentStageIndex, level);
  }
}

// Levels count from 1 but the table's from 0, so level 1 reads entry 0. The table value replaces
// the earlier buff instead of adding to it.
void UserData::TakeUpUpgrade(int buffIndex, int stage, int level) {
  currentUserUpgradeBuffs[buffIndex] =
      TableManager::Upgrade().GetBuffValue(stage, buffIndex, level - 1);
}

int UserData::GetUserUpgradeLevel(BuffId buff, int stage) const {
  const auto levels = _userUpgradeData.find(buff.index);
  return levels == _userUpgradeData.end() ? 0 : ValueOr(levels->second, stage);
}

void UserData::AddUpgradeLevel(BuffId buffType, int stage) {
  // The index operators create a missing level as 0, so a first upgrade raises it to 1 and takes
  // the table's entry 0.
  TakeUpUpgrade(buffType.index, stage, Increase(_userUpgradeData[buffType.index][stage]));
  BuffInvoke(buffType);
  Store(SaveKeys::kUpgrades);
}

int UserData::GetUpgradeAdsCount(int upgradeDataIndex) const {
  return ValueOr(_userUpgradeAdCountData, upgradeDataIndex);
}

// Returns true on the view that completes the price. With a price of 3 the calls give false,
// false, true, and then false again without counting further.
bool UserData::AddUpgradeAdsCount(int upgradeDataIndex) {
  const int needed = TableManager::Upgrade().Find(upgradeDataIndex).BuyPriceAD;
  // An upgrade without an advertisement price needs no views, so nothing is counted or stored.
  if (needed <= 0) return true;

  int& watched = _userUpgradeAdCountData[upgradeDataIndex];
  if (watched >= needed) return false;
  ++watched;
  Store(SaveKeys::kUpgradeAds);
  return watched == needed;
}

void UserData::UpgradeOfflineLevel(int stage) {
  // A stage without a level starts at 1. Later calls raise it by one up to MaxLevel, so with a
  // maximum of 3 it goes 1, 2, 3, 3.
  const auto [level, isNew] = offlineRewardLevel.try_emplace(stage, 1);
  if (!isNew) {
    level->second = std::min(Increase(level->second), GetOfflineRewardData(stage).MaxLevel);
  }
  Store(SaveKeys::kOfflineLevels);
}

const Table_OfflineReward_Data& UserData::GetOfflineRewardData(int stage) const {
  // The table row comes from the stage's value in userConceptLevel, not from the stage number
  // itself.
  return TableManager::OfflineReward().Find(ValueOr(userConceptLevel, stage));
}

}  // namespace qb
