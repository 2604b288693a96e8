#pragma once

#include "engine/base/BigInt.h"

namespace qb {

struct Table_Shop_Data;

// All that the tables need to know about the player. They ask at every query and keep nothing.
class TableHooks {
 public:
  virtual ~TableHooks() = default;

  virtual int CurrentStageIndex() const = 0;
  virtual int NationalGroupId() const = 0;
  // 0 for goods that the player never had.
  virtual BigInt GetGoods(int goodsId) const = 0;
  virtual int GetUserUpgradeLevel(int buffIndex, int stage) const = 0;

  virtual int InterstitialAdCount() const = 0;
  virtual int RewardAdsCount() const = 0;
  virtual int OfflineRewardCount() const = 0;

  // Whether the purchase history has an entry for the shop row.
  virtual bool HasPurchaseHistory(int shopIndex) const = 0;
  // Whether the history leaves room for another purchase of the row.
  virtual bool CheckPurchaseHistory(const Table_Shop_Data& row) const = 0;
  // Drops the daily and weekly entries whose time is up.
  virtual void RemoveExpiredPurchases() = 0;

  bool Holds(int goodsId) const { return GetGoods(goodsId) > 0; }
};

}  // namespace qb
