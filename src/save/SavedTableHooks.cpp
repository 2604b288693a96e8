/*
 * Forwards the tables' questions to the UserData singleton, and the one about the national group
 * to GameUtil. Nothing is kept here, so each answer reflects the state at the time of the call,
 * and a UserData must exist by then.
 */
#include "save/SavedTableHooks.h"

#include "core/GameUtil.h"
#include "save/UserData.h"

namespace qb {

int SavedTableHooks::CurrentStageIndex() const { return UserData::Instance()->currentStageIndex; }

int SavedTableHooks::NationalGroupId() const { return GameUtil::GetNationalGroupID(); }

BigInt SavedTableHooks::GetGoods(int goodsId) const {
  return UserData::Instance()->GetGoods(goodsId);
}

int SavedTableHooks::GetUserUpgradeLevel(int buffIndex, int stage) const {
  // The number becomes a BuffId by its int constructor, so it has to be a row's index, not a
  // group's value.
  return UserData::Instance()->GetUserUpgradeLevel(buffIndex, stage);
}

int SavedTableHooks::InterstitialAdCount() const {
  return UserData::Instance()->interstitialAdCount;
}

int SavedTableHooks::RewardAdsCount() const { return UserData::Instance()->rewardAdsCount; }

int SavedTableHooks::OfflineRewardCount() const { return UserData::Instance()->offlineRewardCount; }

bool SavedTableHooks::HasPurchaseHistory(int shopIndex) const {
  // Tests only that there is an entry for this index; the method below leaves the decision to the
  // purchase record.
  return UserData::Instance()->userTimeData.UserPurchase().contains(shopIndex);
}

bool SavedTableHooks::CheckPurchaseHistory(const Table_Shop_Data& row) const {
  return UserData::Instance()->userTimeData.CheckPurchaseHistory(row);
}

void SavedTableHooks::RemoveExpiredPurchases() {
  UserData::Instance()->userTimeData.RemovePurchaseHistory();
}

}  // namespace qb
