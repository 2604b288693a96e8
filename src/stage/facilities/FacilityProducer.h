#pragma once

#include "stage/facilities/FacilityBase.h"

namespace qb {

class ProductStacker;
class SpriteRenderer;

// What makers and farms share: they turn time into products of one kind until their stack is full,
// and the player's cat takes from it while it stands on their spot.
class FacilityProducer : public FacilityBase {
 public:
  void ReadFields(Fields& fields) override;

  ProductStacker* GetProductStacker() const;
  float ProcessTime() const { return processTime; }
  virtual bool CanProcess() const;

 protected:
  void InitTrigger() override;
  void InitProcess() override;
  std::vector<NamedSpot> WorkSpots() const override;

  void InitOutput(int kind);

  virtual void HandToPlayer() = 0;
  virtual void OnRunStarted() = 0;
  virtual void OnProductLaid() {}
  virtual void OnRunEnded() {}

  Ref<ProductStacker> productStacker;
  float processTime = 1;
  // The stand-in that grows in place of the real product is showing.
  bool hasFake = false;

 private:
  Routine Process();
  Routine LayProduct();
  void KillFake();

  float productThreshold = 0;
  float scaleInTime = 0.1f;
  Ref<ColliderTrigger> productTrigger;
  Ref<SpriteRenderer> fakeProduct;

  PlayerSpot _productSpot;
  RoutineHandle _processRoutine;
};

}  // namespace qb
