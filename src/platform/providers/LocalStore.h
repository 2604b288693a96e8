#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "services/providers/StoreProvider.h"

namespace qb {

class MainQueue;

// A store that charges nothing. It sells what content/scriptable/StoreCatalogue.xml lists, after a
// dialog that says so; the setting "store.outcome" can answer for the player ("success", "fail").
class LocalStore : public StoreProvider, public Tracked {
 public:
  explicit LocalStore(MainQueue& queue) : _queue(queue) {}

  bool IsReady() const override { return true; }
  std::optional<StoreProduct> Find(const std::string& productId) override;
  void Purchase(const StoreProduct& product, std::function<void(bool)> onDone) override;

 private:
  MainQueue& _queue;
  std::optional<std::vector<StoreProduct>> _catalogue;
};

}  // namespace qb
