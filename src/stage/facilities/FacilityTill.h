#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "stage/facilities/FacilityBase.h"

namespace qb {

class ProductStacker;

// What the two counters share: stacks that the player's cat fills from one spot, a till that it or
// a cashier works from another, and a money spot.
class FacilityTill : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  const std::vector<Ref<ProductStacker>>& ProductsStacker() const { return productsStacker; }
  // The seconds that one kind of an order takes.
  float ProcessTime() const { return processTime; }
  // Whether somebody works the till; its animation follows the answer.
  bool CanCalculate();
  void PlayCounterAni(bool play);

  // A cashier has been given this counter.
  bool hasStaff = false;
  Event<> cashierWorkStart;
  Event<> cashierWorkEnd;

 protected:
  void InitTrigger() override;
  std::vector<NamedSpot> WorkSpots() const override;

  bool HasPlayer() const { return _hasPlayer; }
  // Gives the stacks their kinds, in order.
  void InitStacks(const std::vector<int>& kinds);
  void OnSpeedUpgrade(float value, float level);

  virtual MoneyPile::PickupRule MoneyRule() = 0;
  virtual void OnProductHandedOver() = 0;
  virtual void OnPlayerAtTill() {}

 private:
  void SetPlayerAtTill(bool isThere);
  void TryPop(ProductStacker& stacker);

  float productThreshold = 0;
  Ref<ColliderTrigger> productTrigger;
  Ref<ColliderTrigger> casierTrigger;
  Ref<ColliderTrigger> moneyTrigger;
  std::vector<Ref<ProductStacker>> productsStacker;
  Ref<Animator> counterAni;

  PlayerSpot _productSpot;
  PlayerSpot _cashierSpot;
  float processTime = 0;
  bool _hasPlayer = false;
};

}  // namespace qb
