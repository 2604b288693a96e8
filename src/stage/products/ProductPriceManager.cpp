/*
 * Holds one stage's prices and tips in a single map by kind, and the upgrade bonuses in another.
 * OnInitialized must run first, and again for each new stage; it also registers the callbacks
 * through which bonuses arrive later.
 */
#include "stage/products/ProductPriceManager.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "engine/scene/ComponentRegistry.h"
#include "save/UserData.h"
#include "tables/TableManager.h"

namespace qb {

QB_COMPONENT(ProductPriceManager);

void ProductPriceManager::OnInitialized(int stage) {
  const Table_Stage_Base_Data& row = TableManager::Stage_Base().Find(stage);
  _stageProductPrice = {{GameConfig::PizzaIndex, row.PizzaPrice},
                        {GameConfig::CokeIndex, row.CokePrice},
                        {GameConfig::PizzaPackageIndex, row.PizzaBoxPrice},
                        {GameConfig::CokeTipIndex, row.CokeTip},
                        {GameConfig::PizzaTipIndex, row.PizzaTip}};
  _priceBuffs.clear();

  const auto raiseBonusOf = [this](int kind) {
    return [this, kind](float bonus, float /*level*/) {
      // The highest bonus wins and they do not add up: 2, then 5, then 3 leaves 5. A kind's first
      // bonus is compared with 0.
      _priceBuffs[kind] = std::max(_priceBuffs[kind], bonus);
    };
  };
  UserData& user = *UserData::Instance();
  user._moneyPizzaBuffCB.Set(this, raiseBonusOf(GameConfig::PizzaIndex));
  user._moneyColaBuffCB.Set(this, raiseBonusOf(GameConfig::CokeIndex));
  user._moneyProdductBuffCB.Set(this, raiseBonusOf(GameConfig::PizzaPackageIndex));
}

BigInt ProductPriceManager::GetProductPrice(int productIndex, int productCount) const {
  const bool isListed = _stageProductPrice.contains(productIndex);
  // The literal false picks the overload for a listed price, where an int would pick this one. At
  // a price of 10 with a bonus of 2, three items give 36. The bonus is looked up by the kind asked
  // for, so a kind that falls back to the pizza price does not get the pizza bonus.
  BigInt unitPrice = GetProductPrice(isListed ? productIndex : GameConfig::PizzaIndex, false);
  if (const auto bonus = _priceBuffs.find(productIndex); bonus != _priceBuffs.end()) {
    unitPrice += BigInt(bonus->second);
  }
  return unitPrice * productCount;
}

BigInt ProductPriceManager::GetProductPrice(int productIndex, bool isTip) const {
  if (!_stageProductPrice.contains(productIndex)) return 1;
  if (!isTip) return _stageProductPrice.at(productIndex);
  const bool isDrink = productIndex == GameConfig::CokeIndex;
  // Drinks have a tip of their own; other listed kinds, boxes included, share the pizza tip.
  return _stageProductPrice.at(isDrink ? GameConfig::CokeTipIndex : GameConfig::PizzaTipIndex);
}

}  // namespace qb
