#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/BigInt.h"
#include "engine/base/Event.h"
#include "save/SavedRecord.h"

namespace qb {

struct Sprite;

// The progress of one stage: what is bought, what is still owed, and the bills left lying about.
// A change is stored at once unless its comment says otherwise.
class UserStageData final : public SavedRecord {
 public:
  // Bills on a facility's money stack.
  struct remainMoney {
    BigInt price;  // of one bill
    BigInt count;
  };

  explicit UserStageData(int stageIdx);

  // The key under which a stage's record is stored.
  static std::string KeyOf(int stageIdx);
  // The stages that have a stored record.
  static std::vector<int> StoredStages();

  // 0 once the facility of that level is bought; -1 before its first payment.
  BigInt GetFacilityRemainCost(int level) const;
  void SetFacilityRemainCost(int level, const BigInt& cost);
  // The full price on the current stage; 0 when it has no such level.
  BigInt GetFacilityCost(int level) const;
  // The UnlockLevel of each free facility, then every level that is paid for.
  std::vector<int> GetPurchasedFacilitys() const;
  // Notes the current stage's free facilities, for this run.
  void SetFreeFacilities();
  // The share of the stage's facilities that GetPurchasedFacilitys lists.
  float GetPurchasedFacilitysProcess() const;

  // How many facilities are paid for in full.
  int GetLastFacilityLevel() const;
  // The points of that stage's levels up to GetLastFacilityLevel.
  int GetFacilityPoint(int stageIdx) const;
  const std::vector<int>& StageRewards() const { return stageRewards; }
  void AddStageReward(int rewardIndex);

  // The bought level of an upgrade line.
  int CurrentFacilityLevel(int id) const;
  // Raises it by one and returns it.
  int ChangeFacilityLevel(int id);
  // What is owed on the line's next level; -1 before the first payment.
  BigInt GetUpgradeRemainCost(int id) const;
  void SetUpgradeRemainCost(int id, const BigInt& cost);

  // By the facility's MatchNum.
  remainMoney GetRemainStackMoney(int id) const;
  // Adds `count` bills, or takes them away, and gives all of them that price. A pile that has
  // fallen below zero starts again at one bill.
  void SetStackMoneyRemainCost(int id, const BigInt& price, const BigInt& count);
  void ResetStackMoneyRemainCost(int id);

  void CountCustomer();
  void CountVipCustomer();
  // Each replaces the last income.
  void SaveInCome(const BigInt& income);
  void SaveVipInCome(const BigInt& income);
  void SetVIPDuration(int duration);
  // These two do not store.
  void SaveBuyProduct(int id, int count);
  void ResetStageData();
  int VisitCustomer() const { return visitCustomer; }
  int VisitVipCustomer() const { return visitVipCustomer; }
  const BigInt& CustomerIncome() const { return customerIncome; }
  const BigInt& VipCustomerIncome() const { return vipCustomerIncome; }
  int VIPDuration() const { return vipDuration; }

  // Puts a product at a level and returns its price there; -1 for a product not added yet.
  BigInt SetProductPrice(int productIndex, int productLevel, bool isSave);
  void AddCurrentProduct(int productIndex);
  int GetProductLevel(int productIndex) const;
  // -1 for a product not added yet.
  BigInt GetProductPrice(int productIndex) const;
  // Works out maxUpgradeLevel: the levels of all the current stage's products together.
  void SetMaxUpgradeLevel();
  std::vector<const Sprite*> GetProductIcons() const;
  // The icon of the product that was bought most.
  const Sprite* GetFavorateProductIcons() const;

  void SaveStageData();
  // What the stored record holds replaces what is in memory. False when there is no sound one.
  bool LoadStageData();

  int maxUpgradeLevel = 0;
  // With the product whose price was set.
  Event<int> currentProductChangeCallback;

 private:
  std::vector<SavedField> Fields() override;

  std::string _key;
  std::vector<int> stageRewards;
  std::map<int, BigInt> _facilityRemainCostData;
  std::map<int, BigInt> _upgradeRemainCostData;
  std::map<int, remainMoney> _remainMoneyData;
  std::map<int, std::pair<int, BigInt>> _currentProductData;  // level and price
  std::map<int, int> _currentProductCount;
  std::map<int, int> _currentFacilityLevel;
  int visitCustomer = 0;
  int visitVipCustomer = 0;
  BigInt vipCustomerIncome;
  BigInt customerIncome;
  std::map<int, int> _buyProductList;
  std::map<int, std::pair<int, int>> _vipCustomerProductData;
  int vipDuration = 0;
  std::vector<int> _freeFacilities;  // the UnlockLevel of each
};

}  // namespace qb
