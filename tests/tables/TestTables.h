#pragma once

#include <map>

#include "engine/base/Files.h"
#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {

// A player whose situation a test sets directly.
struct FakeTableHooks : TableHooks {
  int CurrentStageIndex() const override { return stage; }
  int NationalGroupId() const override { return nationalGroup; }
  BigInt GetGoods(int goodsId) const override { return ValueOf(goods, goodsId); }
  int GetUserUpgradeLevel(int buffIndex, int stageIndex) const override {
    return stageIndex == stage ? ValueOf(upgradeLevels, buffIndex) : 0;
  }
  int InterstitialAdCount() const override { return interstitialAds; }
  int RewardAdsCount() const override { return rewardAds; }
  int OfflineRewardCount() const override { return offlineRewards; }
  bool HasPurchaseHistory(int shopIndex) const override { return purchases.contains(shopIndex); }
  bool CheckPurchaseHistory(const Table_Shop_Data& row) const override {
    return ValueOf(purchases, row.Index) < row.LimitedCount;
  }
  void RemoveExpiredPurchases() override {
    if (arePurchasesExpired) purchases.clear();
  }

  static int ValueOf(const std::map<int, int>& values, int key) {
    return values.contains(key) ? values.at(key) : 0;
  }

  int stage = 1;
  int nationalGroup = 1;
  std::map<int, int> goods;
  std::map<int, int> upgradeLevels;  // by buff, on the current stage
  std::map<int, int> purchases;      // how often, by shop row
  bool arePurchasesExpired = false;
  int interstitialAds = 0;
  int rewardAds = 0;
  int offlineRewards = 0;
};

// The tables that the build made, as seen from the folder in which tests run.
inline TableSources BuiltTableSources() {
  return {.resources = [](const std::string& address) { return ReadFile("assets/" + address); }};
}

// Tables for a test of any floor. They start empty: load the built ones, or write rows in code.
//
//   TableManager::Buff().Add({.Index = 7, .BuffGroup = E_BuffGroup::PlayerSpeed});
//   TableManager::Config_Setting().MoneyMaxLimit = 1000;
struct TestTables {
  void LoadBuilt() {
    manager.LoadAll(true);
    manager.LoadAll_Prev(true);
  }

  FakeTableHooks hooks;
  TableManager manager{hooks, BuiltTableSources()};
};

}  // namespace qb
