#pragma once

#include "stage/facilities/FacilityProducer.h"

namespace qb {

// A plot on which the product of its stage row grows. Its pace and capacity are set in the stage.
class FacilityFarm : public FacilityProducer {
 public:
  void ReadFields(Fields& fields) override;
  bool CanProcess() const override { return !hasFake && FacilityProducer::CanProcess(); }

 protected:
  void InitStacker() override { InitOutput(stageData.ValueId1); }
  void PurchasedCB(bool /*isLoad*/) override { InitProcess(); }
  void HandToPlayer() override;
  void OnRunStarted() override;
  void OnProductLaid() override;
  void OnRunEnded() override;

 private:
  int growSfxType = 0;
};

}  // namespace qb
