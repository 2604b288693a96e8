/*
 * Keeps one stage's progress in memory and stores it under a key made from the stage number, with
 * the product counts under a key of their own. Most setters change a member and write both records
 * at once. Prices are derived data: loading works them out again from the tables at the stored
 * levels. The list of free facilities and maxUpgradeLevel are not stored, so SetFreeFacilities and
 * SetMaxUpgradeLevel must run before anything relies on them.
 */
#include "save/UserStageData.h"

#include <algorithm>

#include "core/ResourcesLoader.h"
#include "engine/store/KeyValueStore.h"
#include "save/GameManager.h"
#include "save/SaveHooks.h"
#include "save/SaveKeys.h"
#include "save/SaveUtil.h"
#include "save/SavedField.h"
#include "tables/TableHooks.h"
#include "tables/TableManager.h"

namespace qb {

// Has to stand before Fields(), because a specialization must be declared before the first use
// that would instantiate the general template.
template <>
inline constexpr auto kSavedMembers<UserStageData::remainMoney> =
    std::tuple{std::pair{"price", &UserStageData::remainMoney::price},
               std::pair{"count", &UserStageData::remainMoney::count}};

namespace {

const Sprite* ProductIcon(int productIndex) {
  return ResourcesLoader::LoadAtlasSprite(ResourcesLoader::Atlas_Product,
                                          TableManager::Product().Find(productIndex).Icon);
}

}  // namespace

UserStageData::UserStageData(int stageIdx) : _key(KeyOf(stageIdx)) {}

std::string UserStageData::KeyOf(int stageIdx) {
  return std::string(SaveKeys::kStagePrefix) + std::to_string(stageIdx);
}

// Reverses KeyOf: the prefix followed by "12" gives 12. A key whose remainder does not parse as a
// number is skipped, and the result has the order in which the store lists its keys.
std::vector<int> UserStageData::StoredStages() {
  std::vector<int> stages;
  for (const std::string& key : GameManager::Store().Keys()) {
    if (!key.starts_with(SaveKeys::kStagePrefix)) continue;
    const std::optional<int> stage = ParseNumber<int>(key.substr(SaveKeys::kStagePrefix.size()));
    if (stage) stages.push_back(*stage);
  }
  return stages;
}

// _currentProductCount is the one entry without _key, so records of different stages read and
// write the same counts. This is why saving and loading each handle two keys.
std::vector<SavedField> UserStageData::Fields() {
  return {
      {"stageRewards", stageRewards, {_key, "stageReward", 1}},
      {"_facilityRemainCostData", _facilityRemainCostData, {_key, "facilityRemainCost", 2}},
      {"_upgradeRemainCostData", _upgradeRemainCostData, {_key, "upgradeRemainCost", 3}},
      {"_remainMoneyData", _remainMoneyData, {_key, "remainmoneys", 13}},
      {"_currentProductData", _currentProductData, {_key, "productData", 4}},
      {"_currentProductCount", _currentProductCount, {SaveKeys::kProductCount}},
      {"_currentFacilityLevel", _currentFacilityLevel, {_key, "currentFacilityLevel", 12}},
      {"visitCustomer", visitCustomer, {_key, "visitcustomer", 7}},
      {"visitVipCustomer", visitVipCustomer, {_key, "visitvipcustomer", 8}},
      {"vipCustomerIncome", vipCustomerIncome, {_key, "visitvipincomecustomer", 10}},
      {"customerIncome", customerIncome, {_key, "visitincomecustomer", 9}},
      {"_buyProductList", _buyProductList, {_key, "customerbuyproduct", 11}},
      {"_vipCustomerProductData", _vipCustomerProductData, {_key, "vipCustomerData", 5}},
      {"vipDuration", vipDuration, {_key, "vipDuration", 6}},
  };
}

void UserStageData::SaveStageData() {
  Store(SaveKeys::kProductCount);
  Store(_key);
}

bool UserStageData::LoadStageData() {
  if (!Load(_key)) return false;
  // Read only once the stage's own record has loaded; its result does not change what the method
  // returns.
  Load(SaveKeys::kProductCount);
  for (const auto& [product, entry] : _currentProductData) {
    // Puts today's table price in place of the stored one and tells the listeners. It assigns to
    // an existing entry, so the map being walked does not change shape, and passing false avoids a
    // store for each product.
    SetProductPrice(product, entry.first, false);
  }
  return true;
}

BigInt UserStageData::GetFacilityRemainCost(int level) const {
  // The fallback of -1 keeps a facility never paid for apart from one that is paid off, which
  // holds 0.
  return ValueOr(_facilityRemainCostData, level, -1);
}

void UserStageData::SetFacilityRemainCost(int level, const BigInt& cost) {
  _facilityRemainCostData[level] = cost;
  SaveStageData();
}

BigInt UserStageData::GetFacilityCost(int level) const {
  for (const Table_Stage_Data& row : TableManager::Stage().GetStageData()) {
    if (row.Level == level) return row.UnlockCost;
  }
  return 0;
}

std::vector<int> UserStageData::GetPurchasedFacilitys() const {
  // Starts from a copy of the free list, which is empty until SetFreeFacilities has run.
  std::vector<int> levels = _freeFacilities;
  for (const auto& [level, owed] : _facilityRemainCostData) {
    if (owed <= 0) levels.push_back(level);
  }
  return levels;
}

void UserStageData::SetFreeFacilities() {
  // Emptied first, so that a repeated call does not list a facility twice.
  _freeFacilities.clear();
  for (const Table_Stage_Data& row : TableManager::Stage().GetStageData()) {
    // Both tests are needed: a row that costs nothing but has another content type is not a free
    // facility.
    if (row.UnlockCost <= 0 && row.ContentType == Table_Stage_Data::kFreeContent) {
      _freeFacilities.push_back(row.UnlockLevel);
    }
  }
}

float UserStageData::GetPurchasedFacilitysProcess() const {
  const int total = SaveHooks::Instance()->GetFacilityCount();
  // A count of 0 would make the division below meaningless. With 3 facilities listed out of 12 the
  // result is 0.25.
  if (total <= 0) return 0;
  return static_cast<float>(GetPurchasedFacilitys().size()) / static_cast<float>(total);
}

int UserStageData::GetLastFacilityLevel() const {
  // Counts paid entries instead of looking for the highest level, so the result is a level only if
  // levels are bought in order from 1. With 1 to 3 paid and 50 owed on 4, it is 3. Free facilities
  // without an entry do not count.
  return static_cast<int>(std::ranges::count_if(
      _facilityRemainCostData, [](const auto& entry) { return entry.second == 0; }));
}

// The last level comes from this record but the rows from `stageIdx`, so another stage's number
// would measure that stage's rows by this stage's progress.
int UserStageData::GetFacilityPoint(int stageIdx) const {
  const int lastLevel = GetLastFacilityLevel();
  int points = 0;
  for (const Table_Stage_Data& row : TableManager::Stage().GetStageData(stageIdx)) {
    if (row.Level <= lastLevel) points += row.FacilityPoint;
  }
  return points;
}

void UserStageData::AddStageReward(int rewardIndex) {
  stageRewards.push_back(rewardIndex);
  SaveStageData();
}

int UserStageData::CurrentFacilityLevel(int id) const { return ValueOr(_currentFacilityLevel, id); }

int UserStageData::ChangeFacilityLevel(int id) {
  // A line without an entry starts at 0, so its first raise returns 1.
  const int level = Increase(_currentFacilityLevel[id]);
  SaveStageData();
  return level;
}

BigInt UserStageData::GetUpgradeRemainCost(int id) const {
  return ValueOr(_upgradeRemainCostData, id, -1);
}

void UserStageData::SetUpgradeRemainCost(int id, const BigInt& cost) {
  _upgradeRemainCostData[id] = cost;
  SaveStageData();
}

UserStageData::remainMoney UserStageData::GetRemainStackMoney(int id) const {
  return ValueOr(_remainMoneyData, id);
}

void UserStageData::SetStackMoneyRemainCost(int id, const BigInt& price, const BigInt& count) {
  remainMoney& pile = _remainMoneyData[id];
  // The test looks at the count before this call. From 5 bills, adding -6 stores -1; the next call
  // then sets 1, whatever its `count`. A new pile starts at 0 and so takes `count` as it is. The
  // BigInt casts give both branches the same type.
  pile = {price, pile.count < 0 ? BigInt(1) : BigInt(pile.count + count)};
  SaveStageData();
}

void UserStageData::ResetStackMoneyRemainCost(int id) {
  // With the entry gone, GetRemainStackMoney returns a default pile, and the next bills start from
  // 0.
  _remainMoneyData.erase(id);
  SaveStageData();
}

void UserStageData::CountCustomer() {
  Increase(visitCustomer);
  SaveStageData();
}

void UserStageData::CountVipCustomer() {
  Increase(visitVipCustomer);
  SaveStageData();
}

void UserStageData::SaveInCome(const BigInt& income) {
  customerIncome = income;
  SaveStageData();
}

void UserStageData::SaveVipInCome(const BigInt& income) {
  vipCustomerIncome = income;
  SaveStageData();
}

void UserStageData::SetVIPDuration(int duration) {
  vipDuration = duration;
  SaveStageData();
}

// The new count reaches the store with the next SaveStageData.
void UserStageData::SaveBuyProduct(int id, int count) { Increase(_buyProductList[id], count); }

// Leaves the list of bought products and the VIP duration as they are.
void UserStageData::ResetStageData() {
  visitCustomer = visitVipCustomer = 0;
  customerIncome = vipCustomerIncome = 0;
}

BigInt UserStageData::SetProductPrice(int productIndex, int productLevel, bool isSave) {
  const auto entry = _currentProductData.find(productIndex);
  // Leaves before the event and the store, so a product not added yet changes nothing.
  if (entry == _currentProductData.end()) return -1;

  const int priceIndex = TableManager::Product().Find(productIndex).PriceIndex;
  BigInt price = TableManager::ProductPrice().GetProductProfit(priceIndex, productLevel);
  entry->second = {productLevel, price};
  // Raised once the entry holds the new level and price, so listeners can read them back.
  currentProductChangeCallback.Raise(productIndex);
  if (isSave) SaveStageData();
  return price;
}

void UserStageData::AddCurrentProduct(int productIndex) {
  // The empty entry must exist first, because SetProductPrice refuses an unknown product. One that
  // was already there keeps its level.
  if (!_currentProductData.try_emplace(productIndex).second) return;
  SetProductPrice(productIndex, 1, false);
  currentProductChangeCallback.Raise(productIndex);
  SaveStageData();
}

int UserStageData::GetProductLevel(int productIndex) const {
  return ValueOr(_currentProductData, productIndex).first;
}

BigInt UserStageData::GetProductPrice(int productIndex) const {
  return ValueOr(_currentProductData, productIndex, {0, -1}).second;
}

void UserStageData::SetMaxUpgradeLevel() {
  maxUpgradeLevel = 0;
  for (const auto& [index, product] : TableManager::Product().mapTable) {
    if (product.Stage == TableManager::Hooks().CurrentStageIndex()) {
      // MaxLevel is the key of a ProductJump row, and that row's Lv is what counts: rows with 25
      // and 50 add up to 75.
      maxUpgradeLevel += TableManager::ProductJump().Find(product.MaxLevel).Lv;
    }
  }
}

std::vector<const Sprite*> UserStageData::GetProductIcons() const {
  std::vector<const Sprite*> icons;
  icons.reserve(_currentProductData.size());
  for (const auto& [product, entry] : _currentProductData) icons.push_back(ProductIcon(product));
  return icons;
}

// Without purchases in this stage's list, the shared product counts decide. The test is strict, so
// the lowest index wins a tie: 5 of product 2 and 5 of product 7 give 2. Product 0 is passed over,
// yet it is the one looked up when nothing was counted.
const Sprite* UserStageData::GetFavorateProductIcons() const {
  int favourite = 0;
  int most = 0;
  for (const auto& [product, count] :
       _buyProductList.empty() ? _currentProductCount : _buyProductList) {
    if (product != 0 && count > most) {
      favourite = product;
      most = count;
    }
  }
  return ProductIcon(favourite);
}

}  // namespace qb
