#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace qb {

class StoreProvider;

enum class PurchaseResult { Failed, Success };

// Purchases with real money. A product id is Table_Shop::GetPurchaseKey of a shop row's key, or of
// the settings record's RemoveAdPurchaseKey.
class StoreService : public Singleton<StoreService>, public Tracked {
 public:
  explicit StoreService(StoreProvider& provider) : _provider(provider) {}

  bool IsReady() const;
  bool IsPurchasing() const { return _isPurchasing; }
  // Empty for a product that the store doesn't sell.
  std::string GetLocalizedPrice(const std::string& productId) const;

  // Holds the game behind the small loading popup until the store answers, and reports a completed
  // purchase to analytics. The caller grants the goods, in a callback wrapped in WhileAlive.
  void Purchase(const std::string& productId, const std::function<void(PurchaseResult)>& onDone);

 private:
  StoreProvider& _provider;
  bool _isPurchasing = false;
};

}  // namespace qb
