#pragma once

#include "stage/facilities/FacilityProducer.h"

namespace qb {

// An oven or a drinks machine. What it makes, how fast and how many come from the facility table
// and its upgrades.
class FacilityMaker : public FacilityProducer {
 public:
  void OnDestroy() override;

  int ProductId() const { return productId; }

 protected:
  void InitStacker() override;
  void PurchasedCB(bool isLoad) override;
  void HandToPlayer() override;
  void OnRunStarted() override;

 private:
  void OnSpeedUpgrade(float value, float level);
  void OnStackUpgrade(float value, float level);
  void ClearStepOfKind(E_TutorialType ofPizza, E_TutorialType ofCoke) const;

  int productId = 0;
};

}  // namespace qb
