// UserData's goods, items and counters.

#include "core/GameConfig.h"
#include "core/GameUtil.h"
#include "save/SaveHooks.h"
#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {
namespace {

constexpr int kMoneyLimitText = 1109;

}  // namespace

BigInt UserData::GetGoods(GoodsId type) const { return ValueOr(_userGoodsData, type.number); }

// Replaces the amount without any limit or sign check; AddGoods makes those checks before it calls
// this. The value is written before the announcement because AnnounceGoods reads it back through
// GetGoods.
void UserData::SetGoods(GoodsId type, BigInt value) {
  _userGoodsData[type.number] = std::move(value);
  AnnounceGoods(type.number);
  Store(SaveKeys::kGoods);
}

// Adds a gain or, with a negative value, spends. From 100, a value of -30 leaves 70 and returns
// true, while -130 returns false and changes nothing.
bool UserData::AddGoods(GoodsId type, const BigInt& value, bool isCheckMax) {
  const auto kind = static_cast<GoodsType>(type.number);
  BigInt amount = GetGoods(type) + value;
  // Only a spend can fail for ending below zero. A gain is accepted even if the total is still
  // negative.
  if (kind == GoodsType::None || (value < 0 && amount < 0)) return false;

  const int limit = TableManager::Config_Setting().MoneyMaxLimit;
  // Only gains of money are cut to the limit. With a limit of 1000, 900 plus 200 becomes 1000, but
  // spending 100 from 1500 leaves 1400. A cut gain still counts as success.
  if (kind == GoodsType::Money && value >= 0 && amount > limit) {
    amount = limit;
    // The flag decides only whether the player is told; the cut is made either way.
    if (isCheckMax) SaveHooks::Instance()->ShowToastMessage(GameUtil::GetDes(kMoneyLimitText));
  }
  SetGoods(type, std::move(amount));
  return true;
}

void UserData::AnnounceGoods(int type) const {
  const auto listeners = _goodsChangeCallbacks.find(type);
  if (listeners != _goodsChangeCallbacks.end()) listeners->second.Raise(GetGoods(type));
}

bool UserData::HasItems(GoodsId itemid) const {
  const auto goods = _userGoodsData.find(itemid.number);
  return goods != _userGoodsData.end() && goods->second > 0;
}

void UserData::AddItems(int itemIndex, int itemValue) {
  AddGoods(GameConfig::GetGoodsType(itemIndex), itemValue, true);
}

// The category's number serves as the goods number, and the amount is set, not added.
void UserData::AddItems(E_Shop_Category category, int itemValue) {
  SetGoods(static_cast<int>(category), itemValue);
}

int UserData::GetItem(int itemIndex) const { return ValueOr(_userItemInventoryData, itemIndex); }

void UserData::AddItem(int itemIndex, int itemvalue) {
  _userItemInventoryData.try_emplace(itemIndex, itemvalue);
  Store(SaveKeys::kItems);
}

// Takes the whole amount or nothing. An item that is used up stays in the map with 0.
bool UserData::RemoveItme(int itemIndex, int itemValue) {
  const auto item = _userItemInventoryData.find(itemIndex);
  if (item == _userItemInventoryData.end() || item->second < itemValue) return false;
  // Widened before the sign is turned, since negating the smallest int would overflow.
  Increase(item->second, -std::int64_t{itemValue});
  Store(SaveKeys::kItems);
  return true;
}

// This count and the two after it are stored under the same key.
void UserData::UpdateInterstitialWatchCount() {
  Increase(interstitialAdCount);
  Store(SaveKeys::kAdsCount);
}

void UserData::UpdateRewardAdsCount() {
  Increase(rewardAdsCount);
  Store(SaveKeys::kAdsCount);
}

void UserData::UpdateOfflineCount() {
  Increase(offlineRewardCount);
  Store(SaveKeys::kAdsCount);
}

void UserData::AddInhouseReward(int key) {
  _userInhouseRewardData[key] = true;
  Store(SaveKeys::kInhouseRewards);
}

void UserData::AddUserInteractionCount(int key, int count) {
  // A key that is new starts from 0, so its first call leaves exactly the given count.
  Increase(_userInteractionCountData[key], count);
  Store(SaveKeys::kInteractions);
}

int UserData::GetUserInteractionCount(int key) const {
  return ValueOr(_userInteractionCountData, key);
}

}  // namespace qb
