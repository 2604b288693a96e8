/*
 * Declares the player-side implementation of TableHooks, which lets table code ask about the
 * player through that interface alone.
 */
#pragma once

#include "tables/TableHooks.h"

namespace qb {

// Answers the tables' questions about the player from UserData.
class SavedTableHooks final : public TableHooks {
 public:
  int CurrentStageIndex() const override;
  int NationalGroupId() const override;
  BigInt GetGoods(int goodsId) const override;
  int GetUserUpgradeLevel(int buffIndex, int stage) const override;
  int InterstitialAdCount() const override;
  int RewardAdsCount() const override;
  int OfflineRewardCount() const override;
  // Takes a shop index, whereas CheckPurchaseHistory needs the whole row.
  bool HasPurchaseHistory(int shopIndex) const override;
  bool CheckPurchaseHistory(const Table_Shop_Data& row) const override;
  // Not const like the others, because it changes the purchase record.
  void RemoveExpiredPurchases() override;
};

}  // namespace qb
