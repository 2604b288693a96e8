#pragma once

#include <map>

#include "engine/base/BigInt.h"
#include "engine/scene/MonoSingleton.h"

namespace qb {

// The current shop's price list, with the bonuses that its upgrades add.
class ProductPriceManager : public MonoSingleton<ProductPriceManager> {
 public:
  // Takes the stage's prices, with no bonuses yet.
  void OnInitialized(int stage);

  // What that many sell for. A kind without a price sells like pizza.
  BigInt GetProductPrice(int productIndex, int productCount) const;
  // The listed price without its bonus, or the tip; 1 for a kind without a price.
  BigInt GetProductPrice(int productIndex, bool isTip) const;

 private:
  std::map<int, int> _stageProductPrice;
  std::map<int, float> _priceBuffs;
};

}  // namespace qb
