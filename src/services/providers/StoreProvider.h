#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qb {

struct StoreProduct {
  std::string id;
  // As the player reads it, such as "$4.99".
  std::string priceText;
  std::string currency;
};

// The shop of the platform, which takes real money.
class StoreProvider {
 public:
  virtual ~StoreProvider() = default;

  virtual bool IsReady() const = 0;
  virtual std::optional<StoreProduct> Find(const std::string& productId) = 0;
  virtual void Purchase(const StoreProduct& product, std::function<void(bool isPaid)> onDone) = 0;
};

}  // namespace qb
